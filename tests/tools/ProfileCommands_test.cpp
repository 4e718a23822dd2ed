/*
 * Runs the ravlinc-admin tool through runAdmin and runBatch against a throwaway installation
 * inside a temporary directory. SetUp points the tool's environment at a registry file in that
 * directory and fixes the code page and login name, and installation() writes that registry file
 * naming client and server folders beside it. Tests then write the ini files the tool reads, run
 * profile and password commands, and parse the single line of JSON output with json(). The
 * variables are removed in TearDown, so every test starts with no registry file until it calls
 * installation().
 */
#include "AdminRun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// ravlinc-admin against a temporary installation of its own.
class ProfileCommandsTest : public ::testing::Test {
protected:
    // The tool reads its installation, code page and login name from the environment it inherits.
    void SetUp() override
    {
        // Every path below lives inside this directory and is removed with it when the fixture
        // goes.
        ASSERT_TRUE(m_dir.isValid());
        // The registry path is exported before the file exists, so a test that skips
        // installation() sees a missing registry, which ClientProfileFailures relies on.
        qputenv("RAVLINC_REGISTRY", m_dir.filePath("q.reg").toLocal8Bit());
        // 936 comes back as the client profile's SysCodePage and is the code page named in lossy
        // password warnings.
        qputenv("RAVLINC_SYSTEM_CODEPAGE", "936");
        // With ProfileType 1 this login name selects the per-user folder client/Profile/zhang.
        qputenv("RAVLINC_LOGIN_NAME", "zhang");
    }
    void TearDown() override
    {
        // Unsets every variable SetUp set so one test's environment cannot leak into later tests
        // in the same process.
        for (const char *name : {"RAVLINC_REGISTRY", "RAVLINC_SYSTEM_CODEPAGE", "RAVLINC_LOGIN_NAME"})
            qunsetenv(name);
    }

    // Expected paths are compared in native separator form, matching how the tool's output is
    // checked below.
    QString dir(const QString &relative) const { return QDir::toNativeSeparators(m_dir.filePath(relative)); }

    void write(const QString &relative, const QByteArray &bytes) const
    {
        // Missing parent folders are made first, so a nested path such as
        // client/Profile/zhang/QuorvelC.ini can be written into an empty directory.
        QDir().mkpath(QFileInfo(m_dir.filePath(relative)).path());
        QFile f(m_dir.filePath(relative));
        // An ASSERT in a void helper returns only from the helper, not from the calling test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // extraValues are appended as further lines under the same registry key, e.g.
    // "\"ProfileType\"=\"1\"\r\n".
    void installation(const QByteArray &extraValues = {})
    {
        // CRLF line ends throughout; ClientPath and ServerPath are Qt's filePath strings written
        // as UTF-8.
        write("q.reg", "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\XQT\\Quorvel]\r\n\"ClientPath\"=\""
                           + m_dir.filePath("client").toUtf8() + "\"\r\n\"ServerPath\"=\"" + m_dir.filePath("server").toUtf8()
                           + "\"\r\n" + extraValues);
    }

    // Checks that the output is exactly one newline-terminated line; output that is not valid JSON
    // gives an empty object, so later key checks fail instead of crashing.
    static QJsonObject json(const AdminRun &run)
    {
        EXPECT_TRUE(run.out.endsWith('\n'));
        EXPECT_EQ(run.out.count('\n'), 1) << "one line";
        return QJsonDocument::fromJson(run.out.toUtf8()).object();
    }

private:
    QTemporaryDir m_dir;
};

// The separator the tool appends after each folder path, as in dir("client") + kSep.
const QString kSep = QDir::separator();

} // namespace

TEST_F(ProfileCommandsTest, ClientProfile)
{
    installation();
    // ComputerName lists two hosts with a trailing ';' and the single ServerPort applies to each,
    // giving [["alpha",2110],["beta",2110]]; a=pkg becomes a folder under the client path.
    write("client/QuorvelC.ini", "[Server Information]\nComputerName=alpha;beta;\nServerPort=2110\nSupportCallBack=Y\n"
                                 "[CodePage]\nUICodePage=950\n[WorkDLLPath]\na=pkg\n[ProductVersion]\nVersion=9.0\n");
    const AdminRun run = runAdmin({"profile", "client"});
    EXPECT_EQ(run.exitCode, 0);
    const QJsonObject o = json(run);
    const QStringList keys{"ClientPath", "ProfilePath", "IniFileName", "ProfileType", "ProfileUser", "SysCodePage",
                           "UICodePage", "DBCodePage", "UIConvertMode", "DBConvertMode", "SupportCallBack",
                           "ProductVersion", "WorkDLLPaths", "ErrorCode", "ServerList", "LangType", "LoadResult"};
    // Together with the contains loop, the size check means the object has exactly these 17 keys
    // and no others.
    EXPECT_EQ(QStringList(o.keys()).size(), keys.size());
    for (const QString &key : keys)
        EXPECT_TRUE(o.contains(key)) << key.toStdString();
    // Folder paths are reported with a trailing separator.
    EXPECT_EQ(o["ClientPath"].toString(), dir("client") + kSep);
    EXPECT_EQ(o["IniFileName"].toString(), dir("client") + kSep + "QuorvelC.ini");
    // SysCodePage comes from the environment, while UICodePage comes from the ini's [CodePage]
    // section.
    EXPECT_EQ(o["SysCodePage"].toString(), "936");
    EXPECT_EQ(o["UICodePage"].toString(), "950");
    EXPECT_EQ(o["UIConvertMode"].toInt(), 2);
    EXPECT_EQ(o["DBConvertMode"].toInt(), 2);
    // The ini's "Y" reads back as JSON true.
    EXPECT_TRUE(o["SupportCallBack"].toBool());
    EXPECT_EQ(o["ServerList"].toArray(), QJsonArray({QJsonArray{"alpha", 2110}, QJsonArray{"beta", 2110}}));
    EXPECT_EQ(o["WorkDLLPaths"].toArray(), QJsonArray{dir("client") + kSep + "pkg" + kSep});
    // With no ProfileType value in the registry, the profile user is "Default" rather than the
    // login name.
    EXPECT_EQ(o["ProfileUser"].toString(), "Default");
    // A successful load reports an empty ErrorCode.
    EXPECT_EQ(o["ErrorCode"].toString(), "");
    EXPECT_TRUE(o["LoadResult"].toBool());
}

TEST_F(ProfileCommandsTest, ClientProfileFailures)
{
    // No installation() has run yet, so the registry file is missing.
    const QJsonObject none = json(runAdmin({"profile", "client"}));  // no registry file at all
    EXPECT_EQ(none["ErrorCode"].toString(), "E;000015");
    EXPECT_FALSE(none["LoadResult"].toBool());
    EXPECT_TRUE(none["ServerList"].isNull());
    // On failure ServerList is null, yet WorkDLLPaths is still an empty array.
    EXPECT_EQ(none["WorkDLLPaths"].toArray(), QJsonArray());

    // ProfileType "1" makes the tool read the ini from the login name's folder under
    // client/Profile.
    installation("\"ProfileType\"=\"1\"\r\n");
    // A ComputerName holding only ';' yields no servers, which gives a different error code from a
    // missing registry.
    write("client/Profile/zhang/QuorvelC.ini", "[Server Information]\nComputerName=;\n");
    const QJsonObject blank = json(runAdmin({"profile", "client"}));
    EXPECT_EQ(blank["ErrorCode"].toString(), "E;000016");
    EXPECT_EQ(blank["ProfileUser"].toString(), "zhang");
    EXPECT_EQ(blank["ProfilePath"].toString(), dir("client/Profile/zhang") + kSep);
    EXPECT_TRUE(blank["ServerList"].isNull());
}

TEST_F(ProfileCommandsTest, ServerProfile)
{
    installation();
    // The fifth line has no '=', so it is skipped and reported on stderr with the file name and
    // line number.
    write("server/QuorvelS.ini", "[DBE Setting]\nMainDBType=DB2\nMainServerName=db01\nXXXXXX=b098\nno value here\n");
    const QJsonObject o = json(runAdmin({"profile", "server"}));
    for (const char *key : {"ServerPath", "DBSettings", "DBKind", "SystemControlAddress", "OtherSystemControlAddress",
                            "LoadResult", "WorkDLLPaths"})
        EXPECT_TRUE(o.contains(key)) << key;
    // Server profiles carry no ServerList key at all.
    EXPECT_FALSE(o.contains("ServerList"));
    EXPECT_EQ(o["DBKind"].toInt(), 2);
    // Runs the command a second time only to read its stderr.
    EXPECT_TRUE(runAdmin({"profile", "server"}).err.contains("QuorvelS.ini line 5:")) << "the skipped line is named";
    // SystemControlAddress is the MainServerName value.
    EXPECT_EQ(o["SystemControlAddress"].toString(), "db01");
    const QJsonArray rows = o["DBSettings"].toArray();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].toArray().size(), 8);
    // Shows "ab", the same text the Passwords test encodes as "b098", which is the value given
    // under XXXXXX.
    EXPECT_EQ(rows[0].toArray()[2].toString(), "ab");
    EXPECT_EQ(rows[0].toArray()[6].toInt(), 300);
    // Not every column is filled: the last column of the fourth row is null, while the first row's
    // column 6 holds 300.
    EXPECT_TRUE(rows[3].toArray()[7].isNull());
    // The server WorkDLLPaths holds S_PKG under the server folder even though the ini written here
    // lists none.
    EXPECT_EQ(o["WorkDLLPaths"].toArray(), QJsonArray{dir("server") + kSep + "S_PKG" + kSep});
}

TEST_F(ProfileCommandsTest, Passwords)
{
    // Each case pairs arguments with the expected stdout line; decoding accepts upper-case hex,
    // and an empty decode prints an empty line.
    const AdminCase cases[] = {
        {{"password", "encode", "ab"}, "b098"},
        {{"password", "decode", "B098"}, "ab"},
        {{"password", "encode", "-x"}, "961e"},
        {{"password", "decode", "961e"}, "-x"},
        {{"password", "encode", "中"}, "6b34"},
        {{"password", "encode", "é"}, "54a9"},
        {{"password", "decode", "6b34"}, "中"},
        {{"password", "decode", ""}, ""},
    };
    expectAnswers(cases);
    // Encoding empty text prints 72 characters plus the newline, not an empty line.
    EXPECT_EQ(runAdmin({"password", "encode", ""}).out.size(), 73) << "72 digits of the sentinel";
    // Too few or too many arguments are usage errors.
    const QStringList usage[] = {{"password", "encode"}, {"password", "decode", "a", "b"}};
    expectUsageErrors(usage);
}

TEST_F(ProfileCommandsTest, PasswordWarnings)
{
    // Undecodable input still exits with 0, printing a fixed marker and warning on stderr.
    const AdminRun faulted = runAdmin({"password", "decode", "zz"});
    EXPECT_EQ(faulted.exitCode, 0);
    EXPECT_EQ(faulted.out, "Qv_Kom_Secret_Faulted\n");
    EXPECT_TRUE(faulted.err.contains("warning"));
    // Text that code page 936 cannot fully hold is still encoded with exit code 0, giving six
    // characters plus the newline and a warning that names the code page.
    const AdminRun lossy = runAdmin({"password", "encode", "é😀"});
    EXPECT_EQ(lossy.exitCode, 0);
    EXPECT_EQ(lossy.out.size(), 2 * 3 + 1);
    EXPECT_TRUE(lossy.err.contains("936"));
}

TEST_F(ProfileCommandsTest, ProfilesInBatch)
{
    installation();
    // Batch lines are tab-separated command words, and each yields one output line; a failing
    // command becomes an "error: " line without stopping the rest.
    const QStringList lines = runBatch({"profile\tclient", "password\tencode", "profile\tserver"});
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(QJsonDocument::fromJson(lines[0].toUtf8()).object()["LoadResult"].toBool());
    EXPECT_TRUE(lines[1].startsWith("error: "));
    // No QuorvelS.ini was written here, yet the server profile still has four DBSettings rows.
    EXPECT_EQ(QJsonDocument::fromJson(lines[2].toUtf8()).object()["DBSettings"].toArray().size(), 4);
}
