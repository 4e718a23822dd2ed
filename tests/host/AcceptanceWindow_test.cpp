// The acceptance report window of the 9.0 module through ravlinc-host, offscreen, each test on a
// demo installation of its own: opening failures, the job record its conditions make, the
// supplier lookup through the host's lookup window, the keyboard, and the language by profile.

#include "appserver/launch/AppServerProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ravlinc::test {
namespace {

// The host executable is taken from the build tree. Every test starts it as a separate process.
const QString kHost = QStringLiteral(RAVLINC_BINARY_DIR "/bin/ravlinc-host");

// What a run of ravlinc-host left behind: its result line, its log and the dump a script took.
struct Session {
    // The exit code stays -1 until run() fills it from the finished process.
    int exitCode = -1;
    QString err;
    QJsonObject result;
    QList<QJsonObject> log;
    QJsonObject dump;

    // The "kind:text" pairs of the log's message events, in the order they were logged. Tests
    // compare this whole list, so an extra message fails them.
    QStringList messages() const
    {
        QStringList texts;
        for (const QJsonObject &entry : log)
            if (entry.value("event") == "message")
                texts << entry.value("kind").toString() + QLatin1Char(':') + entry.value("text").toString();
        return texts;
    }
};

class AcceptanceWindow : public ::testing::Test {
protected:
    // A client profile of this installation in place of the demo's.
    void writeClientProfile(const QByteArray &text)
    {
        // run() points RAVLINC_HOME at m_home, so this file is the client profile the host reads.
        // It must be written before run().
        ASSERT_TRUE(QDir().mkpath(m_home.filePath(QStringLiteral("client"))));
        QFile file(m_home.filePath(QStringLiteral("client/QuorvelC.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The QFile closes, and so flushes, when it goes out of scope at the end of this method,
        // which is before any process is started.
        file.write(text);
    }

    static QByteArray profile(const char *uiCodePage, const char *server, int port, const char *dbCodePage = "936")
    {
        return QByteArray("[CodePage]\r\nUICodePage=") + uiCodePage + "\r\nDBCodePage=" + dbCodePage + "\r\n\r\n"
               "[Server Information]\r\nComputerName=" + server + "\r\nServerPort=" + QByteArray::number(port) + "\r\n";
    }

    // Runs the script (steps as JSON text, a dump step added last) with the given parameters.
    Session run(const QByteArray &steps, const QString &params = QString())
    {
        // The dump and the log go in m_work, apart from the installation home the host reads.
        const QString dumpFile = m_work.filePath(QStringLiteral("dump.json"));
        const QString logFile = m_work.filePath(QStringLiteral("log.jsonl"));
        QStringList arguments{QStringLiteral("--log"), logFile};
        // Null steps mean no script at all. Empty but non-null steps give a script holding only
        // the dump step.
        if (!steps.isNull()) {
            QFile script(m_work.filePath(QStringLiteral("script.json")));
            EXPECT_TRUE(script.open(QIODevice::WriteOnly));
            // For steps {"click": "btnOk"} the script is [{"click": "btnOk"},{"dump":
            // "<dumpFile>"}]. The comma is left out when steps is empty, so the JSON stays valid.
            script.write("[" + steps + (steps.isEmpty() ? "" : ",") + "{\"dump\": \"" + dumpFile.toUtf8() + "\"}]");
            arguments << QStringLiteral("--script") << script.fileName();
        }
        if (!params.isEmpty())
            arguments << QStringLiteral("--params") << params;
        // --edition is passed only when a subclass has set edition; otherwise the host uses its
        // default.
        if (!edition.isEmpty())
            arguments << QStringLiteral("--edition") << edition;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform needs no display, and RAVLINC_HOME isolates the installation.
        // Removing the registry and company database variables keeps the caller's environment from
        // redirecting the host.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("RAVLINC_HOME"), m_home.path());
        env.insert(QStringLiteral("RAVLINC_SYSTEM_CODEPAGE"), QStringLiteral("936"));
        env.remove(QStringLiteral("RAVLINC_REGISTRY"));
        env.remove(QStringLiteral("RAVLINC_COMPANY_DATABASE"));
        process.setProcessEnvironment(env);
        process.start(kHost, arguments);
        // The limit is 120000 ms. A timeout is recorded as a failure, but whatever output exists
        // is still read into the session.
        EXPECT_TRUE(process.waitForFinished(120000));
        Session session;
        session.exitCode = process.exitCode();
        session.err = QString::fromUtf8(process.readAllStandardError());
        // The result is the last line of standard output. Trimming first keeps a trailing newline
        // from making that last line empty, and a line that is not a JSON object gives an empty
        // result.
        const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
        session.result = QJsonDocument::fromJson(lines.last()).object();
        // A missing log or dump reads as empty, so a host that died early fails the assertions
        // rather than crashing the test.
        session.log = jsonLines(logFile);
        session.dump = jsonFile(dumpFile);
        return session;
    }

    // The condition values of the job record in the dump: items 1..N of item 2.
    static QJsonArray conditionValues(const Session &session)
    {
        const QJsonObject window = session.dump;
        const QJsonArray record = window.value("properties").toObject().value("JobRecord").toArray();
        // Item 2 of JobRecord holds the values, and its "$items" has one entry per condition.
        return record.at(2).toObject().value("$items").toArray();
    }

    static QJsonArray conditionTexts(const Session &session)
    {
        const QJsonArray record = session.dump.value("properties").toObject().value("JobRecord").toArray();
        // Item 1 of JobRecord holds the texts. Each entry pairs a condition's caption with the
        // name of its control.
        return record.at(1).toObject().value("$items").toArray();
    }

    // Set by a subclass's SetUp before any run().
    QString edition;  // the module of this build's edition; empty: the host's default

private:
    static QJsonObject jsonFile(const QString &path)
    {
        QFile file(path);
        // A missing file and invalid JSON both give an empty object.
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }

    static QList<QJsonObject> jsonLines(const QString &path)
    {
        QFile file(path);
        QList<QJsonObject> objects;
        if (!file.open(QIODevice::ReadOnly))
            return objects;
        // The log has one JSON object per line; blank lines are skipped.
        for (const QByteArray &line : file.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                objects << QJsonDocument::fromJson(line).object();
        return objects;
    }

    // A new pair of temporary directories per test, so no test sees another test's installation,
    // script, log or dump.
    QTemporaryDir m_home;
    QTemporaryDir m_work;
};

// The first item of each range condition's value in the expectations below.
const QString kRange = QStringLiteral("\u0004");

TEST_F(AcceptanceWindow, FourParametersShowE38AndTheWindowClosesByItself)
{
    // Four parameters and no script. The window reports the error and closes itself, and the last
    // notification it sends is checked.
    const Session session = run(QByteArray(), QStringLiteral("DS,DEMO,DEMO,0"));
    ASSERT_EQ(session.exitCode, 0) << session.err.toStdString();
    EXPECT_EQ(session.messages(), QStringList{QStringLiteral("error:传入参数不足, 无法开启报表!")});
    EXPECT_EQ(session.result.value("ClosedBy"), "window");
    EXPECT_EQ(session.result.value("Notifications").toArray().last(), 304);
}

TEST_F(AcceptanceWindow, FirstServerNobodyListensOnShowsE6AndTheWindowCloses)
{
    writeClientProfile(profile("936", "127.0.0.2", 1));
    const Session session = run(QByteArray());
    ASSERT_EQ(session.exitCode, 0) << session.err.toStdString();
    EXPECT_EQ(session.messages(), QStringList{QStringLiteral("error:无法连接应用服务器!")});
    EXPECT_EQ(session.result.value("Open"), -1);
    EXPECT_EQ(session.result.value("ClosedBy"), "window");
}

// A first server other than 127.0.0.1 is reached over the socket: here a real service process.
TEST_F(AcceptanceWindow, ServerOverTheSocketOpensTheWindow)
{
    QTemporaryDir serverDir;
    appserver::AppServerProcess service(QStringLiteral(RAVLINC_BINARY_DIR "/bin/ravlinc-appserver"),
                                        QStringLiteral("sqlite:") + serverDir.filePath(QStringLiteral("server.db")),
                                        serverDir.filePath(QStringLiteral("serve.log")));
    QString error;
    // The profile is written only after the service has started, because the port in it is the one
    // the running service reports.
    ASSERT_TRUE(service.start(0, &error)) << error.toStdString();
    writeClientProfile(profile("936", "localhost", service.port()));
    const Session session = run(R"({"click": "btnOk"})");
    ASSERT_EQ(session.exitCode, 0) << session.err.toStdString();
    EXPECT_EQ(session.result.value("Open"), 0);
    EXPECT_TRUE(session.messages().isEmpty()) << session.messages().join('\n').toStdString();
    // The four condition texts show that the window opened and its conditions were collected over
    // the socket.
    EXPECT_EQ(conditionTexts(session).size(), 4);
}

TEST_F(AcceptanceWindow, FreshWindowConfirmedCarriesItsThreeConditionsAndThePrintDate)
{
    // The review status is checked first, then both ends of the supplier range are typed, then the
    // window is confirmed.
    const Session session = run(R"({"check": "frmRavlin.cbo03", "property": "Text", "equals": "已审核"},
                                   {"type": "S0001", "into": "sp01.edBegin"},
                                   {"type": "S0002", "into": "sp01.edFinal"},
                                   {"click": "btnOk"})");
    ASSERT_EQ(session.exitCode, 0) << session.err.toStdString();
    EXPECT_TRUE(session.messages().isEmpty()) << session.messages().join('\n').toStdString();
    EXPECT_EQ(conditionTexts(session),
              QJsonArray({QJsonArray{"选择委外供应商", "sp01"}, QJsonArray{"选择验收日期", "sp02"},
                          QJsonArray{"选择审核状态", "cbo03"}, QJsonArray{"制表日期", "edPrintDate"}}));
    // Supplier range: the marker, then begin and end. Date range: the marker with both ends empty.
    // Review status: index and text. Print date: an empty string.
    EXPECT_EQ(conditionValues(session), QJsonArray({QJsonArray{kRange, "S0001", "S0002"}, QJsonArray{kRange, "", ""},
                                                    QJsonArray{1, "已审核"}, ""}));
}

TEST_F(AcceptanceWindow, DateRangeTypedBackwardsIsCollectedInOrder)
{
    // The later date goes into the begin box and the earlier date into the final box. The
    // collected range must put the earlier date first.
    const Session session = run(R"({"focus": "sp02.edBegin"}, {"key": "Home"}, {"type": "20261231"},
                                   {"focus": "sp02.edFinal"}, {"key": "Home"}, {"type": "20260105"},
                                   {"click": "btnOk"})");
    ASSERT_EQ(session.exitCode, 0) << session.err.toStdString();
    EXPECT_EQ(conditionValues(session).at(1), QJsonArray({kRange, "20260105", "20261231"}));
}

// The focus that stays is checked in process (report tests): the host sees the message and the log.
TEST_F(AcceptanceWindow, LeavingTheDatesWithAnImpossibleDateShowsE5AndKeepsTheText)
{
    // The final Tab leaves the date with its impossible day. The check step then confirms that the
    // text stays as typed, in its slash form.
    const Session session = run(R"({"focus": "sp02.edFinal"}, {"key": "Home"}, {"type": "20260230"},
                                   {"key": "Tab"},
                                   {"check": "sp02.edFinal", "property": "Text", "equals": "2026/02/30"})");
    ASSERT_EQ(session.exitCode, 0) << session.err.toStdString();
    EXPECT_EQ(session.messages(), QStringList{QStringLiteral("error:日期或年月格式不正确。")});
    // The error's code also appears in the MessageCodes property of the dump.
    EXPECT_TRUE(session.dump.value("properties").toObject().value("MessageCodes").toString().contains("E;000005"));
}

TEST_F(AcceptanceWindow, SupplierLookupFillsThePanelFromTheHostsLookupWindow)
{
    // F2 on the supplier's begin box opens the host's frmLookup. The filter is typed, Return takes
    // the row, and the begin box then holds that supplier.
    const Session session = run(R"({"focus": "sp01.edBegin"},
                                   {"key": "F2"},
                                   {"check": "frmLookup.lblCount", "property": "Visible", "equals": true},
                                   {"type": "S0007", "into": "edFilter"},
                                   {"key": "Return"},
                                   {"check": "sp01.edBegin", "property": "Text", "equals": "S0007"})");
    ASSERT_EQ(session.exitCode, 0) << session.err.toStdString();
    bool lookedUpSuppliers = false;
    // The lookup counts only if some logged F2GetData call had "PURMA" in its first argument list.
    for (const QJsonObject &entry : session.log)
        lookedUpSuppliers |= entry.value("operation") == "F2GetData"
                             && entry.value("arguments").toArray().at(0).toArray().contains("PURMA");
    EXPECT_TRUE(lookedUpSuppliers);
}

// With the range box cleared each lookup adds the chosen supplier as a row of its first four columns.
TEST_F(AcceptanceWindow, SuppliersChosenIntoTheListAreCarriedAsRows)
{
    // Clicking cbType clears the range box. Each F2 on the list box then adds one chosen supplier.
    const Session session = run(R"({"click": "sp01.cbType"},
                                   {"focus": "sp01.ListBox"}, {"key": "F2"}, {"type": "S0007", "into": "edFilter"},
                                   {"key": "Return"},
                                   {"focus": "sp01.ListBox"}, {"key": "F2"}, {"type": "S0009", "into": "edFilter"},
                                   {"key": "Return"},
                                   {"click": "btnOk"})");
    ASSERT_EQ(session.exitCode, 0) << session.err.toStdString();
    EXPECT_EQ(conditionValues(session).at(0),
              QJsonArray({QStringLiteral("\u0005"), QJsonArray{"S0007", "常州精密机械", "常州市精密机械有限公司", "赵伟"},
                          QJsonArray{"S0009", "昆山电子", "昆山市电子有限公司", "周静"}}));
}

// The host's date picker starts on the date typed; the day chosen there replaces it.
TEST_F(AcceptanceWindow, DatePickOnAnAcceptanceDateStartsOnItsDateAndTakesTheChoice)
{
    // F2 opens frmInputDay on the date typed. Right moves the choice one day on, and Return puts
    // that later day back in the box.
    const Session session = run(R"({"focus": "sp02.edBegin"}, {"key": "Home"}, {"type": "20261115"},
                                   {"key": "F2"},
                                   {"check": "frmInputDay.lblDate", "property": "Visible", "equals": true},
                                   {"key": "Right"}, {"key": "Return"},
                                   {"check": "sp02.edBegin", "property": "Text", "equals": "2026/11/16"})");
    ASSERT_EQ(session.exitCode, 0) << session.err.toStdString();
}

TEST_F(AcceptanceWindow, EnterInTheReviewStatusMovesToTheNextPage)
{
    // After switching to TabSheet1, Return in cbo03 moves the option pages to index 2.
    const Session session = run(R"({"click": "TabSheet1"},
                                   {"focus": "cbo03"},
                                   {"key": "Return"},
                                   {"check": "pgOption", "property": "ActivePageIndex", "equals": 2})");
    ASSERT_EQ(session.exitCode, 0) << session.err.toStdString();
}

// Every designed setting of the window's resources takes, whatever order the module's units start in.
TEST_F(AcceptanceWindow, ResourcesAreReadWithoutProblems)
{
    const Session session = run(QByteArray());
    ASSERT_EQ(session.exitCode, 0) << session.err.toStdString();
    // A run with no script must not write anything under the ravlinc.forms category to standard
    // error.
    EXPECT_FALSE(session.err.contains(QLatin1String("ravlinc.forms"))) << session.err.toStdString();
}

// Freeing the page shown lets Qt show another, whose OnShow must not reach the window going away.
TEST_F(AcceptanceWindow, ClosedOnTheAdvancedPageEndsCleanly)
{
    // The script only switches to TabSheet1, so the window is still open when the script ends and
    // the host closes it.
    const Session session = run(R"({"click": "TabSheet1"})");
    ASSERT_EQ(session.exitCode, 0) << session.err.toStdString();
    EXPECT_EQ(session.result.value("ClosedBy"), "host");
    EXPECT_EQ(session.result.value("Notifications").toArray().last(), 304);
    EXPECT_FALSE(session.err.contains(QLatin1String("exception"))) << session.err.toStdString();
}

// Each language's texts come from its language files, chosen by the profile alone.
TEST_F(AcceptanceWindow, ProfileLanguageChoosesTheTexts)
{
    struct Case {
        const char *uiCodePage;
        const char *supplierCaption;
        const char *advancedPage;
        const char *okCaption;
    };
    const Case cases[] = {
        {"936", "选择委外供应商", "高级选项", "确定"},
        {"950", "選擇加工廠商", "進階選項", "確定"},
        {"437", "Outsourcing suppliers", "Advanced", "OK"},
    };
    for (const Case &c : cases) {
        // Each case rewrites the same profile file with only the code page changed.
        writeClientProfile(profile(c.uiCodePage, "127.0.0.1", 211));
        const QByteArray steps = QByteArray(R"({"check": "sp01", "property": "Caption", "equals": ")") + c.supplierCaption
                                 + R"("}, {"check": "TabSheet1", "property": "Caption", "equals": ")" + c.advancedPage
                                 + R"("}, {"check": "btnOk", "property": "Caption", "equals": ")" + c.okCaption + R"("})";
        // The checks run inside the host, so a wrong caption shows here only as a non-zero exit
        // code.
        const Session session = run(steps);
        EXPECT_EQ(session.exitCode, 0) << c.uiCodePage << ": " << session.err.toStdString();
    }
}

// The traditional-Chinese edition's module: its own resources, the company database's version
// that the demo installation answers, its page keys and the information on its last calls.
class AcceptanceWindow72 : public AcceptanceWindow {
protected:
    // Every test of this class passes --edition 7.2 to the host.
    void SetUp() override { edition = QStringLiteral("7.2"); }
};

TEST_F(AcceptanceWindow72, OpensWithItsOwnResourceTurnsPagesWithCtrlArrowsAndConfirms)
{
    // Both of the profile's code pages are 950 for this edition.
    writeClientProfile(profile("950", "127.0.0.1", 211, "950"));
    const Session session = run(R"({"check": "frmRavlin.cbo03", "property": "Text", "equals": "已確認"},
                                   {"check": "lblToday", "property": "Caption", "equals": "製表日期"},
                                   {"check": "sp01.lbBegin", "property": "Caption", "equals": "起"},
                                   {"type": "S0001", "into": "sp01.edBegin"},
                                   {"key": "Ctrl+Right"},
                                   {"check": "pgOption", "property": "ActivePageIndex", "equals": 1},
                                   {"key": "Ctrl+Left"},
                                   {"check": "pgOption", "property": "ActivePageIndex", "equals": 0},
                                   {"click": "btnOk"})");
    ASSERT_EQ(session.exitCode, 0) << session.err.toStdString();
    EXPECT_EQ(session.result.value("Open"), 0);
    EXPECT_TRUE(session.messages().isEmpty()) << session.messages().join('\n').toStdString();
    // Standard error must not mention TDBLabel.
    EXPECT_FALSE(session.err.contains(QLatin1String("TDBLabel"))) << session.err.toStdString();
    const QJsonArray texts = conditionTexts(session);
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts.at(0), QJsonArray({"選擇加工廠商", "sp01"}));
    EXPECT_EQ(texts.at(2), QJsonArray({"選擇確認狀態", "cbo03"}));
    // Only the begin box was typed, so the range's end is empty.
    EXPECT_EQ(conditionValues(session).at(0), QJsonArray({kRange, "S0001", ""}));
    EXPECT_EQ(conditionValues(session).at(2), QJsonArray({1, "已確認"}));
}

// Its texts are stored in Big5: a simplified interface gets them through the host's converter.
TEST_F(AcceptanceWindow72, ASimplifiedInterfaceShowsItsTextsConvertedByTheHost)
{
    // No profile is written, so the demo's simplified profile applies and the texts must come back
    // in simplified characters.
    const Session session = run(R"({"check": "frmRavlin.cbo03", "property": "Text", "equals": "已确认"},
                                   {"check": "sp01", "property": "Caption", "equals": "选择加工厂商"},
                                   {"check": "lblToday", "property": "Caption", "equals": "制表日期"})");
    EXPECT_EQ(session.exitCode, 0) << session.err.toStdString();
}

TEST_F(AcceptanceWindow72, CtrlAltIShowsTheDatabaseVersionAndTheLastCalls)
{
    // The key chord must produce exactly one information message. Its head gives the database
    // version, and its body includes a CheckValue line.
    const Session session = run(R"({"key": "Ctrl+Alt+I"})");
    ASSERT_EQ(session.exitCode, 0) << session.err.toStdString();
    const QStringList messages = session.messages();
    ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
    EXPECT_TRUE(messages.first().startsWith(QLatin1String("information:Last Common Group Message :\r\nDBVersion  : 7.2.0\r\n")))
        << messages.first().toStdString();
    EXPECT_TRUE(messages.first().contains(QLatin1String("CheckValue : DBVERSION-01"))) << messages.first().toStdString();
}

} // namespace
} // namespace ravlinc::test
