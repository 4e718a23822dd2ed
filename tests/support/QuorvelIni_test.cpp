/*
 * Tests the client and server profile readers, which take a registry snapshot, a system code page
 * and a login name through ProfileEnvironment, locate the installation folder, read the ini file
 * there and expose settings, defaults, error codes and resolved package folders. ProfileTest
 * builds that environment from .reg text in memory, with the client and server paths inside the
 * fixture's temporary folder, so each test writes the ini it needs and then constructs a reader.
 * Switching the edition with useEdition changes defaults, the sections read and the shape of the
 * database settings.
 */
#include "InstallationFixture.h"

#include "support/QuorvelIniC.h"
#include "support/QuorvelIniS.h"
#include "support/SqlPassword.h"

using namespace ravlinc;

namespace {

// The readers return paths with this platform's separator, so the expected paths are built with
// it.
const QString kSep = QDir::separator();

class ProfileTest : public test::InstallationFixture {
protected:
    QString client() const { return path(QStringLiteral("client")) + kSep; }
    QString server() const { return path(QStringLiteral("server")) + kSep; }

    // Code page 936 and login zhang are the defaults; extraValues follow the two path values,
    // which is how tests add ProfileType.
    ProfileEnvironment environment(const QByteArray &extraValues = {}, int codePage = 936,
                                   const QString &login = QStringLiteral("zhang")) const
    {
        const QByteArray values = regString("ClientPath", path(QStringLiteral("client")))
            + regString("ServerPath", path(QStringLiteral("server"))) + extraValues;
        return {Registry::fromBytes(regText(values)), codePage, login};
    }
    // Only the given values go under the key, so a test can leave out either installation path.
    static ProfileEnvironment bareEnvironment(const QByteArray &values)
    {
        return {Registry::fromBytes(regText(values)), 936, QStringLiteral("zhang")};
    }
};

} // namespace

TEST_F(ProfileTest, MissingRegistryKeyGivesE000015AndDefaults)
{
    // An empty Registry has no installation key: loading fails with E;000015, yet every getter
    // still answers with a default, and the system and interface code pages follow the given
    // system page 950 while the database page stays 936.
    const TQuorvelIniC ini(ProfileEnvironment{Registry(), 950, QStringLiteral("zhang")});
    EXPECT_FALSE(ini.LoadResult());
    EXPECT_EQ(ini.ErrorCode(), QStringLiteral("E;000015"));
    EXPECT_EQ(ini.ClientPath(), QString());
    EXPECT_EQ(ini.SysCodePage(), QStringLiteral("950"));
    EXPECT_EQ(ini.UICodePage(), QStringLiteral("950"));
    EXPECT_EQ(ini.DBCodePage(), QStringLiteral("936"));
    EXPECT_EQ(ini.UIConvertMode(), 2);
    EXPECT_EQ(ini.DBConvertMode(), 2);
    EXPECT_EQ(ini.ProfileType(), QStringLiteral("0"));
    EXPECT_EQ(ini.ProfileUser(), QStringLiteral("Default"));
    EXPECT_FALSE(ini.ServerList().isArray());
    EXPECT_TRUE(ini.WorkDLLPaths().isEmpty());
}

TEST_F(ProfileTest, EmptyInstallationDirectoryFailsWithoutErrorCode)
{
    // Only ClientPath is present, so the server reader has no installation folder; this fails with
    // no error code and no package folders.
    const TQuorvelIniS ini(bareEnvironment(regString("ClientPath", "/x")));
    EXPECT_FALSE(ini.LoadResult());
    EXPECT_EQ(ini.ErrorCode(), QString());
    EXPECT_TRUE(ini.WorkDLLPaths().isEmpty());
}

TEST_F(ProfileTest, MissingFileGivesEveryDefault)
{
    // With both folders known but no ini file, loading succeeds and every key takes its default.
    const TQuorvelIniC c(environment());
    EXPECT_TRUE(c.LoadResult());
    EXPECT_EQ(c.ClientPath(), client());
    EXPECT_EQ(c.ProfilePath(), client());
    // IniFileName names the expected file even though it does not exist.
    EXPECT_EQ(c.IniFileName(), client() + "QuorvelC.ini");
    EXPECT_EQ(c.LangType(), QStringLiteral("ENG"));
    EXPECT_EQ(c.Text("CreateGifBeforeSendEF"), QStringLiteral("Y"));
    EXPECT_EQ(c.Text("LoginCheck"), QStringLiteral("0"));
    EXPECT_EQ(c.Text("PDMCOMPANY"), QString());
    EXPECT_FALSE(c.SupportCallBack());
    ASSERT_TRUE(c.ServerList().isArray());
    // The server list is a two-row array, host names in row 0 and ports in row 1, one column per
    // server; the defaults give a single column.
    EXPECT_EQ(c.ServerList().at(0, 0).toString(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(c.ServerList().at(1, 0), Variant(211));
    // Without a WorkDLLPath section the client uses C_PKG and the server S_PKG under their
    // installation folders.
    EXPECT_EQ(c.WorkDLLPaths(), QStringList{client() + "C_PKG" + kSep});

    const TQuorvelIniS s(environment());
    EXPECT_TRUE(s.LoadResult());
    EXPECT_EQ(s.ServerPath(), server());
    EXPECT_EQ(s.WorkDLLPaths(), QStringList{server() + "S_PKG" + kSep});
    QStringList list{"old"};
    // GetWorkDLLPaths replaces the list's contents rather than appending, so old is gone.
    s.GetWorkDLLPaths(list);
    EXPECT_EQ(list, s.WorkDLLPaths());
}

TEST_F(ProfileTest, CodePagesAndConversionModes)
{
    const struct {
        const Edition *edition;
        int system;
        const char *file;
        const char *sys, *ui, *db;
        int uiMode, dbMode;
    } cases[] = {
        {&Edition::v90(), 1252, "", "437", "437", "936", 0, 0},
        {&Edition::v90(), 936, "", "936", "936", "936", 0, 0},
        {&Edition::v90(), 950, "UICodePage=936\n", "950", "936", "936", 4, 0},
        {&Edition::v90(), 950, "UICodePage=936\nDBCodePage=950\n", "950", "936", "950", 4, 1},
        {&Edition::v90(), 936, "UICodePage=950\n", "936", "950", "936", 2, 2},
        // The traditional build: Big5 defaults, no 437 fallback, its own interface modes.
        {&Edition::v72(), 1252, "", "1252", "950", "950", 0, 0},
        {&Edition::v72(), 936, "", "936", "950", "950", 3, 0},
        {&Edition::v72(), 950, "UICodePage=936\n", "950", "936", "950", 1, 1},
    };
    // Under 9.0 a system page of 1252 is reported as 437 for system and interface, while 7.2 keeps
    // 1252 and defaults interface and database to 950; the modes follow the pairing, for example
    // 9.0 with system 950 and interface 936 gives interface mode 4, but system 936 with interface
    // 950 gives 2.
    for (const auto &c : cases) {
        useEdition(*c.edition);
        // Each case rewrites the ini with only the CodePage section, so earlier cases leave
        // nothing behind.
        writeFile("client/QuorvelC.ini", QByteArray("[CodePage]\n") + c.file);
        const TQuorvelIniC ini(environment({}, c.system));
        const std::string label = c.edition->name.toStdString() + " " + std::to_string(c.system) + " " + c.file;
        EXPECT_EQ(ini.SysCodePage(), QLatin1String(c.sys)) << label;
        EXPECT_EQ(ini.UICodePage(), QLatin1String(c.ui)) << label;
        EXPECT_EQ(ini.DBCodePage(), QLatin1String(c.db)) << label;
        EXPECT_EQ(ini.UIConvertMode(), c.uiMode) << label;
        EXPECT_EQ(ini.DBConvertMode(), c.dbMode) << label;
    }
}

TEST_F(ProfileTest, ServerList)
{
    const struct {
        const char *computerName;
        QStringList hosts;  // empty: E;000016
    } cases[] = {
        {"alpha;beta;", {"alpha", "beta"}},
        {" alpha ", {"alpha"}},
        {"alpha;;beta", {"alpha", "", "beta"}},
        {"alpha; beta", {"alpha", " beta"}},
        {"alpha\nServerPort=70000", {"alpha"}},
        {"alpha\nServerPort=-1", {"alpha"}},
        {";", {}},
        {"  ", {}},
    };
    // ComputerName is split at semicolons: a trailing semicolon adds no host, an empty middle
    // entry is kept, the whole value is trimmed but spaces inside an entry stay, and a value with
    // no host at all fails with E;000016.
    for (const auto &c : cases) {
        // A case may carry its own ServerPort line ahead of the fixed 2110; the expected ports
        // show that this first line is the one read.
        writeFile("client/QuorvelC.ini", QByteArray("[Server Information]\nComputerName=") + c.computerName
                                             + "\nServerPort=2110\n[WorkDLLPath]\na=x\n");
        const TQuorvelIniC ini(environment());
        if (c.hosts.isEmpty()) {
            EXPECT_FALSE(ini.LoadResult()) << c.computerName;
            EXPECT_EQ(ini.ErrorCode(), QStringLiteral("E;000016"));
            EXPECT_FALSE(ini.ServerList().isArray());
            // The a=x entry would otherwise resolve to a folder, so an empty list shows loading
            // stopped before package folders were built.
            EXPECT_TRUE(ini.WorkDLLPaths().isEmpty()) << "not normalised";
            continue;
        }
        ASSERT_TRUE(ini.ServerList().isArray()) << c.computerName;
        ASSERT_EQ(ini.ServerList().count(2), c.hosts.size()) << c.computerName;
        for (int i = 0; i < c.hosts.size(); ++i) {
            EXPECT_EQ(ini.ServerList().at(0, i).toString(), c.hosts[i]) << c.computerName;
            // A port out of range is no port: the default, not a wrapped number.
            const int port = QByteArray(c.computerName).contains("ServerPort") ? 211 : 2110;
            EXPECT_EQ(ini.ServerList().at(1, i), Variant(port)) << c.computerName;
        }
    }
}

TEST_F(ProfileTest, ClientKeysAndSupportCallBack)
{
    const struct {
        const char *text;
        bool on;
    } cases[] = {{"1", true}, {"y", true}, {"Yes", true}, {"TRUE", true}, {"0", false}, {"no", false}, {"2", false}};
    for (const auto &c : cases) {
        writeFile("client/QuorvelC.ini", QByteArray("[Server Information]\nSupportCallBack=") + c.text
                                             + "\n[Client Components]\nLangType=CHS\n[ProductVersion]\nVersion=9.0.1\n"
                                               "[TaskMessageCenter Setting]\nCheckInterval=5\n");
        const TQuorvelIniC ini(environment());
        EXPECT_EQ(ini.SupportCallBack(), c.on) << c.text;
        EXPECT_EQ(ini.LangType(), QStringLiteral("CHS"));
        EXPECT_EQ(ini.ProductVersion(), QStringLiteral("9.0.1"));
        EXPECT_EQ(ini.Text("CheckInterval"), QStringLiteral("5"));
    }
    useEdition(Edition::v70());
    EXPECT_EQ(TQuorvelIniC(environment()).Text("CheckInterval"), QString()) << "7.0 has no such section";
}

TEST_F(ProfileTest, WorkDLLPathsResolveAgainstTheInstallation)
{
    // Keys are ignored and values kept in file order, including the repeated key A: a drive path
    // stays as written, a leading backslash, a bare name or a trailing backslash resolves under
    // the client folder, and every entry ends with a separator.
    writeFile("client/QuorvelC.ini", "[WorkDLLPath]\nA=D:\\pkg\nB=\\pkg2\nC=pkg3\nD=sub\\dir\\\nA=again\nE=/abs/dir\n");
    const TQuorvelIniC ini(environment());
    QStringList expected{QStringLiteral("D:\\pkg\\"), client() + "pkg2" + kSep, client() + "pkg3" + kSep,
                         client() + "sub" + kSep + "dir" + kSep, client() + "again" + kSep};
#ifdef Q_OS_WIN
    // On Windows a leading forward slash is not absolute, so /abs/dir is joined under the client
    // folder like a leading backslash.
    expected << client() + "abs\\dir\\";
#else
    expected << QStringLiteral("/abs/dir/");
#endif
    EXPECT_EQ(ini.WorkDLLPaths(), expected);
}

TEST_F(ProfileTest, PerUserProfiles)
{
    writeFile("client/QuorvelC.ini", "[Client Components]\nLangType=shared\n");
    // Both a 40-character login and its first 31 characters have folders; the expected LangType
    // long shows the full login is used, not a shortened one.
    const QString longName = QString(40, QLatin1Char('u'));
    const QString truncated = QString(31, QLatin1Char('u'));
    writeFile("client/Profile/zhang/QuorvelC.ini", "[Client Components]\nLangType=zhang\n");
    writeFile("client/Profile/" + truncated + "/QuorvelC.ini", "[Client Components]\nLangType=cut\n");
    writeFile("client/Profile/" + longName + "/QuorvelC.ini", "[Client Components]\nLangType=long\n");
    // ProfileType 1 under the installation key turns on per-user profiles.
    const QByteArray perUser = "\"ProfileType\"=\"1\"\r\n";
    const struct {
        QByteArray type;
        QString login;
        const char *lang;
        QString user;
    } cases[] = {
        {perUser, "zhang", "zhang", "zhang"},
        {perUser, "li", "shared", "li"},  // no file of their own: the shared one, still as "li"
        {perUser, longName, "long", longName},
        {"\"ProfileType\"=\"0\"\r\n", "zhang", "shared", "Default"},
        {"\"ProfileType\"=\"\"\r\n", "zhang", "shared", "Default"},
        {"\"ProfileType\"=dword:00000001\r\n", "zhang", "zhang", "zhang"},
        {perUser, "", "shared", "Default"},
        {perUser, "../zhang", "shared", "Default"},
        {perUser, "x/../../zhang", "shared", "Default"},
        {perUser, "..", "shared", "Default"},
    };
    // ProfileType 1, as a string or a dword, reads Profile/<login>/QuorvelC.ini when it exists; 0,
    // an empty value, an empty login or a login with .. steps falls back to the shared file and
    // the Default user.
    for (const auto &c : cases) {
        const TQuorvelIniC ini(environment(c.type, 936, c.login));
        EXPECT_EQ(ini.LangType(), QLatin1String(c.lang)) << c.type.constData() << c.login.toStdString();
        EXPECT_EQ(ini.ProfileUser(), c.user) << c.login.toStdString();
    }
    const TQuorvelIniC own(environment(perUser, 936, QStringLiteral("zhang")));
    // ProfilePath moves to the user's folder while ClientPath stays the installation folder.
    EXPECT_EQ(own.ProfilePath(), client() + "Profile" + kSep + "zhang" + kSep);
    EXPECT_EQ(own.ClientPath(), client());
}

#ifndef Q_OS_WIN
TEST_F(ProfileTest, FileAndProfileFolderFoundRegardlessOfCase)
{
    writeFile("client/PROFILE/zhang/quorvelc.INI", "[Client Components]\nLangType=zhang\n");
    writeFile("server/quorvels.ini", "[DBE Setting]\nMainAlias=lower\n");
    // Both the Profile folder and the ini names are matched ignoring case, and IniFileName keeps
    // the spelling found on disk, with forward slashes on this platform.
    const TQuorvelIniC c(environment("\"ProfileType\"=\"1\"\r\n"));
    EXPECT_EQ(c.LangType(), QStringLiteral("zhang"));
    EXPECT_EQ(c.IniFileName(), client() + "PROFILE/zhang/quorvelc.INI");
    const TQuorvelIniS s(environment());
    // Row 0, column 0 of DBSettings holds the main alias.
    EXPECT_EQ(s.DBSettings().at(0, 0).toString(), QStringLiteral("lower"));
}
#endif

TEST_F(ProfileTest, ServerSettings)
{
    // XXXXXX holds the main password as EncodeSQLSa writes it for code page 936, and the cell
    // below reads it back as s3cret; TempPassword is an encoded empty text.
    const QByteArray file = "[DBE Setting]\n"
                            "MainAlias=Main\nXXXXXX=" + EncodeSQLSa("s3cret", 936).toLatin1() + "\nMainDBType=oracle\n"
                            "MainServerName=db01\nMainConnectionTimeOut=12\nMainCommandTimeOut=99999999999\n"
                            "TempPassword=" + EncodeSQLSa("", 936).toLatin1() + "\nEctPassword=raw\n"
                            "OtherSystemControlAddress= ctl02 \n"
                            "[DBPasswordCtrl]\nComputerName= pwhost \nServerPort=abc\nClientSocketPort=65536\nSupportCallBack=yes\n"
                            "[WorkDLLPath]\np=S_WORK\n";
    writeFile("server/QuorvelS.ini", file);
    const TQuorvelIniS ini(environment());
    ASSERT_TRUE(ini.LoadResult());
    const Variant db = ini.DBSettings();
    // Under 9.0 DBSettings has four rows of eight columns: rows 0 and 1 take the Main and Temp
    // keys, row 2 the DBPasswordCtrl section and row 3 the Ect keys.
    ASSERT_EQ(db.count(1), 4);
    ASSERT_EQ(db.count(2), 8);
    const struct {
        int row, column;
        Variant value;
    } cells[] = {
        {0, 0, "Main"},      {0, 1, "sa"},         {0, 2, "s3cret"},       {0, 3, "oracle"},
        {0, 4, ""},          {0, 5, "db01"},       {0, 6, 12},             {0, 7, 3000},
        {1, 0, "VantorTemp"}, {1, 2, ""},          {1, 3, "PARADOX"},      {1, 5, "PostgreSQL"},
        {1, 6, 300},         {2, 0, "pwhost"},     {2, 1, 211},            {2, 2, 1024},
        {2, 3, "Chinese_Taiwan_Stroke_BIN"},       {3, 0, "EDIDATA"},      {3, 2, "raw"},
        {2, 4, Variant()},   {3, 7, Variant()},
    };
    // Values outside their range take defaults: a command timeout of 99999999999 gives 3000,
    // ServerPort abc gives 211 and ClientSocketPort 65536 gives 1024; ComputerName is trimmed, the
    // main user defaults to sa, missing Temp keys take the defaults shown, and cells with nothing
    // to hold are empty.
    for (const auto &c : cells)
        EXPECT_EQ(db.at(c.row, c.column), c.value) << c.row << "," << c.column;
    // Oracle gives DBKind 1, SupportCallBack comes from the DBPasswordCtrl section, and with no
    // SystemControlAddress key the main server name db01 is used.
    EXPECT_EQ(ini.DBKind(), 1);
    EXPECT_TRUE(ini.SupportCallBack());
    EXPECT_EQ(ini.SystemControlAddress(), QStringLiteral("db01"));
    EXPECT_EQ(ini.OtherSystemControlAddress(), QStringLiteral("ctl02"));
    EXPECT_EQ(ini.WorkDLLPaths(), QStringList{server() + "S_WORK" + kSep});
    // No warnings are recorded, even though several values fell back to defaults.
    EXPECT_TRUE(ini.Warnings().isEmpty());
}

TEST_F(ProfileTest, DBKind)
{
    const struct {
        const char *type;
        int kind;
    } cases[] = {{"ORACLE", 1}, {"Db2", 2}, {"MSSQL", 0}, {"DB2 ", 2}, {"ORACLE9", 0}};
    for (const auto &c : cases) {
        writeFile("server/QuorvelS.ini", QByteArray("[DBE Setting]\nMainDBType=") + c.type + "\n");
        EXPECT_EQ(TQuorvelIniS(environment()).DBKind(), c.kind) << c.type;
    }
}

TEST_F(ProfileTest, ServerEditionDifferences)
{
    // MainServerName carries a %1 marker and the main password is empty, to show how both pass
    // into the 7.2 connect strings.
    writeFile("server/QuorvelS.ini", "[DBE Setting]\nMainServerName=db%1\nMainUserName=u\nXXXXXX=\nMainDBName=erp\n"
                                     "TempPassword=kept\nTempDBName=tmp\nTempDBKind=K\nSystemControlAddress=c\n");
    // 7.0 reads no SystemControlAddress and keeps four rows.
    useEdition(Edition::v70());
    const TQuorvelIniS v70(environment());
    EXPECT_EQ(v70.SystemControlAddress(), QString());
    EXPECT_EQ(v70.DBSettings().count(1), 4);

    useEdition(Edition::v72());
    const TQuorvelIniS v72(environment());
    const Variant db = v72.DBSettings();
    // 7.2 gives five rows of seven columns: column 6 of the main row is 1, TempPassword comes back
    // as written, the Temp server name is empty, and row 4 holds a fixed S_DATA\NS entry.
    ASSERT_EQ(db.count(1), 5);
    ASSERT_EQ(db.count(2), 7);
    EXPECT_EQ(db.at(0, 6), Variant(1));
    EXPECT_EQ(db.at(1, 2), Variant("kept"));
    EXPECT_TRUE(db.at(1, 5).isEmpty());
    EXPECT_EQ(db.at(4, 0), Variant("S_DATA\\NS"));
    EXPECT_EQ(db.at(0, 2).toString().size(), 25) << "an empty stored password reads as the marker";
    EXPECT_EQ(v72.SystemControlAddress(), QString());
    EXPECT_EQ(v72.TempDBKind(), QStringLiteral("K"));
    // The main connect string is built from the main row with a fixed provider and application
    // name, and the %1 in the server name passes through unchanged.
    EXPECT_EQ(v72.MainConnectString(),
              "Provider=SQLOLEDB.1;Persist Security Info=True;Data Source=db%1;User ID=u;Password=" + db.at(0, 2).toString()
                  + ";Initial Catalog=erp;Application Name=XQTServer;Auto Translate=False");
    // The Temp connect string uses the VantorTemp alias as its data source, the main user u and
    // TempDBName.
    EXPECT_TRUE(v72.TempConnectString().contains("Data Source=VantorTemp;User ID=u;"));
    EXPECT_TRUE(v72.TempConnectString().contains("Initial Catalog=tmp;"));
}
