// ravlinc-host as a program: loading failures, usage errors and whole scripted sessions on the
// test plug-in, offscreen, on a demo installation of their own.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ravlinc::test {
namespace {

// All three paths hang off the build directory given at compile time. `kNoEntry` is a library the
// host must reject for lacking `GetController`.
const QString kHost = QStringLiteral(RAVLINC_BINARY_DIR "/bin/ravlinc-host");
const QString kFixture = QStringLiteral(RAVLINC_BINARY_DIR "/tests/host-fixture/RAVLINC.so");
const QString kNoEntry = QStringLiteral(RAVLINC_BINARY_DIR "/tests/host-fixture/NoEntry.so");

// Holds the exit code and the decoded output streams of one host run. `last()` parses the final
// stdout line as a JSON object, the session summary; a line that is not valid JSON yields an empty
// object.
struct HostResult {
    int exitCode = -1;
    QString out;
    QString err;

    QJsonObject last() const
    {
        // Trimming first drops the trailing newline, so the last split part is the summary and not
        // an empty string.
        const QStringList lines = out.trimmed().split(QLatin1Char('\n'));
        return QJsonDocument::fromJson(lines.last().toUtf8()).object();
    }
};

class HostProgram : public ::testing::Test {
protected:
    // One home is shared by the whole suite, so the demo installation is created once and reused
    // by later runs. Scripts and logs still go into each test's own `m_dir`.
    static void SetUpTestSuite() { home = new QTemporaryDir; }
    static void TearDownTestSuite() { delete home; }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    QString writeScript(const QByteArray &json) const
    {
        // The name is always the same, so a second call in one test overwrites the first script.
        QFile file(path(QStringLiteral("script.json")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
        return file.fileName();
    }

    // `platform` is QT_QPA_PLATFORM's value; with an empty one no display is named either.
    HostResult run(QStringList arguments, bool withFixture = true, const QString &platform = QStringLiteral("offscreen")) const
    {
        // The fixture plug-in is appended after the caller's arguments. Only the loading-failure
        // and `--demo` tests pass `false` here.
        if (withFixture)
            arguments << QStringLiteral("--plugin") << kFixture;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        // With an empty platform the display variables go too, so the host cannot fall back to a
        // real screen.
        if (platform.isEmpty()) {
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        }
        // Home points at the suite's temporary folder. The registry and database overrides are
        // removed so the caller's environment cannot redirect the host.
        env.insert(QStringLiteral("RAVLINC_HOME"), home->path());
        env.remove(QStringLiteral("RAVLINC_REGISTRY"));
        env.remove(QStringLiteral("RAVLINC_COMPANY_DATABASE"));
        process.setProcessEnvironment(env);
        process.start(kHost, arguments);
        // Each run gets 60 seconds; a hang fails here and names the arguments used.
        EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(' ').toStdString();
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Reads the JSON-lines log written by `--log` and keeps the entries whose "event" matches.
    // Blank or unparsable lines become empty objects and drop out. Tests must log to log.jsonl in
    // their own directory for this to find anything.
    QList<QJsonObject> logEntries(const QString &event) const
    {
        QFile file(path(QStringLiteral("log.jsonl")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QList<QJsonObject> entries;
        for (const QByteArray &line : file.readAll().split('\n'))
            if (QJsonObject entry = QJsonDocument::fromJson(line).object(); entry.value("event").toString() == event)
                entries << entry;
        return entries;
    }

    static QTemporaryDir *home;

private:
    QTemporaryDir m_dir;
};

QTemporaryDir *HostProgram::home = nullptr;

// Builds a JSON array of integers so the notification codes compare as one value.
QJsonArray codes(std::initializer_list<int> list)
{
    QJsonArray array;
    for (int code : list)
        array.append(code);
    return array;
}

TEST_F(HostProgram, PluginThatCannotBeUsedExitsThreeNamingThePath)
{
    const QString missing = QStringLiteral("/nonexistent/RAVLINC.so");
    // Both a path that does not exist and a library without the entry point must end with exit
    // code 3 and the path on stderr.
    for (const QString &plugin : {missing, kNoEntry}) {
        const HostResult result = run({QStringLiteral("--plugin"), plugin}, false);
        EXPECT_EQ(result.exitCode, 3) << plugin.toStdString();
        EXPECT_TRUE(result.err.contains(plugin)) << result.err.toStdString();
    }
    // For the library without the entry point, stderr must also name the missing function.
    EXPECT_TRUE(run({QStringLiteral("--plugin"), kNoEntry}, false).err.contains(QLatin1String("GetController")));
}

TEST_F(HostProgram, UsageErrorsExitTwo)
{
    // Unknown options, a missing script file, an unknown step and an unsupported edition all exit
    // with 2.
    EXPECT_EQ(run({QStringLiteral("--no-such-option")}).exitCode, 2);
    EXPECT_EQ(run({QStringLiteral("--script"), path(QStringLiteral("missing.json"))}).exitCode, 2);
    // The bad step is the second of the array, and the error counts steps from 1, so it reads
    // "step 2".
    const HostResult badStep = run({QStringLiteral("--script"), writeScript(R"([{"focus": "edName"}, {"jump": 1}])")});
    EXPECT_EQ(badStep.exitCode, 2);
    EXPECT_TRUE(badStep.err.contains(QLatin1String("step 2"))) << badStep.err.toStdString();
    const HostResult badEdition = run({QStringLiteral("--edition"), QStringLiteral("8.0")});
    EXPECT_EQ(badEdition.exitCode, 2);
    EXPECT_TRUE(badEdition.err.contains(QLatin1String("8.0"))) << badEdition.err.toStdString();
    // Help is not an error: exit code 0, with the text on stdout.
    const HostResult help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QLatin1String("--script")));
}

TEST_F(HostProgram, WithoutScriptOffscreenPicturesAndClosesThroughTheHost)
{
    // With no script the host takes a picture, then closes the window itself; the summary shows a
    // successful open and exit code 0.
    const HostResult result = run({QStringLiteral("--log"), path(QStringLiteral("log.jsonl"))});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject last = result.last();
    EXPECT_EQ(last.value("Open"), 0);
    EXPECT_EQ(last.value("ClosedBy"), "host");
    EXPECT_EQ(last.value("ExitCode"), 0);
    // The window must report these three notification codes in this order, and the log must hold
    // exactly three notification entries.
    EXPECT_EQ(last.value("Notifications").toArray(), codes({256, 272, 304}));
    // The picture's path is taken from the stderr line that starts with "screenshot: ". The file
    // is removed afterwards so runs leave nothing behind.
    const QString picture = result.err.section(QStringLiteral("screenshot: "), 1).section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(QFile::exists(picture)) << result.err.toStdString();
    QFile::remove(picture);
    EXPECT_EQ(logEntries(QStringLiteral("notification")).size(), 3);
    // The window asked the host for its lookup service on opening.
    bool askedForLookup = false;
    for (const QJsonObject &call : logEntries(QStringLiteral("call")))
        askedForLookup |= call.value("operation").toString() == QLatin1String("Com_F2Window");
    EXPECT_TRUE(askedForLookup);
}

TEST_F(HostProgram, AnEmptyPlatformVariableCountsAsNoDisplay)
{
    // With an empty platform and no display the session still runs through and ends closed by the
    // host.
    const HostResult result = run({}, true, QString());
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.last().value("ClosedBy"), "host");
    QFile::remove(result.err.section(QStringLiteral("screenshot: "), 1).section(QLatin1Char('\n'), 0, 0));
}

TEST_F(HostProgram, ScriptTypesChoosesAndSubmits)
{
    // The dump path is spliced into the raw JSON. The window then closes itself through btnOk, so
    // `ClosedBy` is "window" and `ExitData` holds the typed text and the chosen item.
    const QString script = writeScript(R"([
        {"type": "ABC", "into": "edName"},
        {"choose": "cboKind", "text": "List"},
        {"check": "cboKind", "property": "ItemIndex", "equals": 1},
        {"check": "edName", "property": "Text", "equals": "ABC"},
        {"dump": ")" + path(QStringLiteral("dump.json")).toUtf8() + R"("},
        {"click": "btnOk"},
        {"wait": "close", "timeout": 5000}
    ])");
    const HostResult result = run({QStringLiteral("--script"), script});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject last = result.last();
    EXPECT_EQ(last.value("Open"), 0);
    // Exit code 1 here is the window's own result from btnOk; the host process itself still exits
    // 0.
    EXPECT_EQ(last.value("ExitCode"), 1);
    EXPECT_EQ(last.value("ExitData").toArray(), QJsonArray({"ABC", "List"}));
    EXPECT_EQ(last.value("ClosedBy"), "window");
    QFile dump(path(QStringLiteral("dump.json")));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QJsonObject window = QJsonDocument::fromJson(dump.readAll()).object();
    EXPECT_EQ(window.value("name"), "frmFixture");
    // The dumped window description holds its name and its five components.
    EXPECT_EQ(window.value("components").toArray().size(), 5);
}

TEST_F(HostProgram, FailedCheckEndsWithExitOneAndTheHostCloses)
{
    // A failed check makes the host exit with 1 and name `component.property` on stderr. The
    // window, still open, is closed by the host.
    const QString script = writeScript(R"([{"check": "edName", "property": "Text", "equals": "other"}])");
    const HostResult result = run({QStringLiteral("--script"), script});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QLatin1String("edName.Text"))) << result.err.toStdString();
    EXPECT_EQ(result.last().value("ClosedBy"), "host");
}

TEST_F(HostProgram, StepsActInsideTheHostsLookupWindow)
{
    // After btnLookup the steps reach into the host's lookup window, either by a qualified name
    // such as frmLookup.lblCount or by a bare name such as edFilter. Return then carries the
    // filter back into edName.
    const QString script = writeScript(R"([
        {"click": "btnLookup"},
        {"check": "frmLookup.lblCount", "property": "Visible", "equals": true},
        {"type": "S0123", "into": "edFilter"},
        {"key": "Return"},
        {"check": "edName", "property": "Text", "equals": "S0123"}
    ])");
    const HostResult result = run({QStringLiteral("--script"), script, QStringLiteral("--log"), path(QStringLiteral("log.jsonl"))});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    bool lookedUp = false;
    // The lookup call's first argument must be the 19-item array whose layout the LookupArray test
    // checks.
    for (const QJsonObject &call : logEntries(QStringLiteral("call")))
        lookedUp |= call.value("operation").toString() == QLatin1String("F2GetData")
                    && call.value("arguments").toArray().at(0).toArray().size() == 19;
    EXPECT_TRUE(lookedUp);
}

TEST_F(HostProgram, MessageDialogsAnsweredByScriptOrByTheirDefault)
{
    // One queued answer serves the first dialog only. The second dialog, with nothing queued,
    // falls back to its default No.
    const QString script = writeScript(R"([
        {"answer": "Yes"},
        {"click": "btnAsk"},
        {"check": "edName", "property": "Text", "equals": "yes"},
        {"click": "btnAsk"},
        {"check": "edName", "property": "Text", "equals": "no"}
    ])");
    const HostResult result = run({QStringLiteral("--script"), script, QStringLiteral("--log"), path(QStringLiteral("log.jsonl"))});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The log must hold one entry per dialog, each recording the text, kind, buttons, answer and
    // who gave it.
    const QList<QJsonObject> messages = logEntries(QStringLiteral("message"));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.at(0).value("text"), "Proceed?");
    EXPECT_EQ(messages.at(0).value("kind"), "confirmation");
    EXPECT_EQ(messages.at(0).value("buttons").toArray(), QJsonArray({"Yes", "No"}));
    EXPECT_EQ(messages.at(0).value("answer"), "Yes");
    EXPECT_EQ(messages.at(0).value("by"), "script");
    EXPECT_EQ(messages.at(1).value("answer"), "No");
    EXPECT_EQ(messages.at(1).value("by"), "default");
    EXPECT_TRUE(result.err.contains(QLatin1String("message \"Proceed?\" answered No"))) << result.err.toStdString();
}

TEST_F(HostProgram, ShortParameterArrayLetsTheWindowCloseItself)
{
    // With only two parameters the open fails with -1, and the window closes itself; its last
    // notification is still 304.
    const HostResult result = run({QStringLiteral("--params"), QStringLiteral("DS,DEMO")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject last = result.last();
    EXPECT_EQ(last.value("Open"), -1);
    EXPECT_EQ(last.value("ClosedBy"), "window");
    EXPECT_EQ(last.value("Notifications").toArray().last(), 304);
}

TEST_F(HostProgram, FailedOpenThatStaysIsClosedByTheHost)
{
    const QString script = writeScript(R"([{"wait": "close", "timeout": 10000}])");
    // "stay" keeps the window up after the failed open. The script's wait then ends with the host
    // closing it.
    const HostResult result = run({QStringLiteral("--params"), QStringLiteral("DS,DEMO,DEMO,0,stay"),
                                   QStringLiteral("--script"), script});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.last().value("Open"), -1);
    EXPECT_EQ(result.last().value("ClosedBy"), "host");
}

TEST_F(HostProgram, HostWindowLeftOpenIsCancelled)
{
    // The lookup window is still open when the script ends, so the host cancels it by default and
    // logs that as its only window entry.
    const QString script = writeScript(R"([{"click": "btnLookup"}, {"check": "edFilter", "property": "Text", "equals": ""}])");
    const HostResult result = run({QStringLiteral("--script"), script, QStringLiteral("--log"), path(QStringLiteral("log.jsonl"))});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.last().value("ClosedBy"), "host");
    const QList<QJsonObject> windows = logEntries(QStringLiteral("window"));
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.at(0).value("name"), "frmLookup");
    EXPECT_EQ(windows.at(0).value("answer"), "Cancel");
    EXPECT_EQ(windows.at(0).value("by"), "default");
}

TEST_F(HostProgram, EditionModuleOnTheDemoInstallationEnds)
{
    // Runs without the fixture on the shared demo home. It checks only that a summary with `Open`
    // appears and that the registry file was created there.
    const HostResult result = run({QStringLiteral("--demo")}, false);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.last().contains("Open"));
    EXPECT_TRUE(QFile::exists(home->filePath(QStringLiteral("ravlinc.reg"))));
}

} // namespace
} // namespace ravlinc::test
