/*
 * Tests the alert, generator and exception logs against a temporary installation whose registry
 * file names the client and server folders. LoggingTest adds onlyLog, which finds the single log
 * matching a wildcard so each test can read back what was written. The tests cover file names for
 * each period, the order of candidate base directories, quiet failure when a log folder cannot be
 * made, the exact text of exception reports, the edition switch that turns the generator log off,
 * and whole lines under concurrent writers.
 */
#include "InstallationFixture.h"

#include "support/AlertLog.h"
#include "support/Errors.h"
#include "support/ExceptionLog.h"
#include "support/GeneratorLog.h"
#include "support/LogFile.h"
#include "platform/system/SystemFacts.h"

#include <QDateTime>
#include <QDirIterator>
#include <QRegularExpression>

#include <thread>
#include <vector>

using namespace ravlinc;

namespace {

// Reported by its bare class name, without namespaces.
class NamedFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Adds a lookup for exactly one log file to the installation fixture, so a pattern that matches no
// file or several files shows up as a failure.
class LoggingTest : public test::InstallationFixture {
protected:
    // The one file in a log directory whose name matches `pattern`; empty when not exactly one.
    QString onlyLog(const QString &logDir, const QString &pattern) const
    {
        QStringList files;
        QDirIterator it(logDir, {pattern}, QDir::Files);
        while (it.hasNext())
            files << it.next();
        // Zero or several matches both give an empty path; callers test it with isEmpty, and
        // readFile on it returns an empty text.
        return files.size() == 1 ? files.first() : QString();
    }
};

} // namespace

TEST(AlertLogName, PeriodsAndDots)
{
    const QDate march(2024, 3, 5);
    const struct {
        const char *name, *period, *file;
    } cases[] = {
        {"libstrs", "M", "Alert_libstrs_202403.log"},
        {"libstrs", "D", "Alert_libstrs_20240305.log"},
        {"libstrs", "Y", "Alert_libstrs_2024.log"},
        {"libstrs", "W", "Alert_libstrs_20240305.log"},
        {"libstrs", "", "Alert_libstrs_20240305.log"},
        {"XQDownLoadNewFileU", "D", "Alert_XQDownLoadNewFileU_20240305.log"},
        {"app.dll", "M", "Alert_app.dll_202403"},
    };
    // W and an empty period both fall back to the daily name, as D does, and a name that already
    // contains a dot gets no .log ending: app.dll with M gives Alert_app.dll_202403.
    for (const auto &c : cases)
        EXPECT_EQ(AlertLogFileName(c.name, c.period, march), QLatin1String(c.file)) << c.name << " " << c.period;
}

TEST_F(LoggingTest, AlertLogGoesUnderTheClientElseTheServerInstallation)
{
    // With both paths present the client folder wins, and the log goes into its Log subfolder.
    useRegistry(regString("ClientPath", path("client")) + regString("ServerPath", path("server")));
    EXPECT_TRUE(WriteAlertLog("libstrs", "LINE[2735] first", "D"));
    // The text carries printf-style markers; the expected line shows they are stored unchanged
    // instead of being expanded.
    EXPECT_TRUE(WriteAlertLog("libstrs", "LINE[115] %s %n second", "D"));
    const QString file = onlyLog(path("client/Log"), "Alert_libstrs_*.log");
    ASSERT_FALSE(file.isEmpty());
    const QStringList lines = readFile(file).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // Each line starts with a bracketed stamp of year/month/day, hour:minute:second and
    // three-digit milliseconds, followed by a space.
    const QRegularExpression stamp(R"(^\[\d{4}/\d\d/\d\d \d\d:\d\d:\d\d:\d{3}\] )");
    EXPECT_TRUE(stamp.match(lines[0]).hasMatch()) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith("] LINE[2735] first"));
    EXPECT_TRUE(lines[1].endsWith("] LINE[115] %s %n second")) << "written literally";

    // Without ClientPath the server folder is used; period M gives a six-digit year-and-month
    // name, matched here by six ? wildcards.
    useRegistry(regString("ServerPath", path("server")));
    EXPECT_TRUE(WriteAlertLog("libstrs", "to the server", "M"));
    EXPECT_FALSE(onlyLog(path("server/Log"), "Alert_libstrs_??????.log").isEmpty());
    // The generator log uses the same base and the fixed name TessalGenerator.
    EXPECT_TRUE(WriteGeneratorLog("generator too"));
    EXPECT_FALSE(onlyLog(path("server/Log"), "Alert_TessalGenerator_*.log").isEmpty());
}

TEST_F(LoggingTest, FallbackDirectories)
{
    // An empty registry leaves only fallbacks: the generator list ends with the temp folder, and
    // from index 2 on the installation-based alert list is the host executable's folder followed
    // by the temp folder.
    useRegistry({});
    const QString tempBase = SystemFacts::tempDirectory();
    EXPECT_EQ(GeneratorLogBases().last(), tempBase);
    EXPECT_EQ(AlertLogBases(AlertLogBase::Installation).mid(2),
              QStringList({SystemFacts::hostExecutableDirectory(), tempBase}));
    EXPECT_EQ(AlertLogBases(AlertLogBase::HostExecutable).first(), SystemFacts::hostExecutableDirectory());
    // A Windows drive path cannot be written here: the next candidate is used.
    useRegistry(regString("ClientPath", "C:\\App") + regString("ServerPath", path("server")));
    EXPECT_TRUE(WriteAlertLog("libstrs", "x", "D"));
    EXPECT_FALSE(onlyLog(path("server/Log"), "Alert_libstrs_*.log").isEmpty());
}

TEST_F(LoggingTest, UnwritableDirectoryFailsQuietly)
{
    // A plain file sits where the Log folder must be created, so none of the writers below can
    // create their log.
    writeFile("client/Log", "a file where the log directory should be");
    useRegistry(regString("ClientPath", path("client")));
    EXPECT_FALSE(WriteAlertLog("libstrs", "x", "D"));
    EXPECT_FALSE(WriteGeneratorLog("x"));
    // LogException reports nothing back; the check after it shows the blocking file was neither
    // overwritten nor appended to.
    LogException(nullptr, "here", "note");
    EXPECT_EQ(readFile(path("client/Log")), QStringLiteral("a file where the log directory should be"));
    // A log name with a parent-directory step is refused with false.
    EXPECT_FALSE(WriteAlertLog("../escape", "x", "D"));
}

TEST_F(LoggingTest, ExceptionReports)
{
    // A report opens with two runs of 34 dashes, with " on <location> " between them only when the
    // location has non-blank text; a blank location such as two spaces gives the plain rule, and
    // the note is written unchanged, spaces included.
    const QString rule(34, '-');
    const DatabaseEngineError db({{100, "first %s"}, {-7, "second"}});
    const SystemApiError api(5, "Access denied");
    const InOutError io(32, "sharing violation");
    const std::runtime_error other("plain %d");
    const struct {
        const std::exception *error;
        QString location, note;
        QStringList lines;
    } cases[] = {
        {nullptr, "", "", {rule + rule}},
        {nullptr, "  ", "note", {rule + rule, "Programer Message: note"}},
        {nullptr, "Here", " spaced ", {rule + " on Here " + rule, "Programer Message:  spaced "}},
        {&db, "Load", "",
         {rule + " on Load " + rule, "讯息信息:", "EDBEngineError Error 01: Code: 100, Message: first %s",
          "EDBEngineError Error 02: Code: -7, Message: second", "ErrorMessage Count: 2"}},
        {&api, "", "",
         {rule + rule, "讯息信息:", "EWin32Error Error 01: Code: 5, Message: Access denied", "ErrorMessage Count: 1"}},
        {&io, "", "",
         {rule + rule, "讯息信息:", "EInOutError Error 01: Code: 32, Message: sharing violation", "ErrorMessage Count: 1"}},
        {&other, "", "",
         {rule + rule, "讯息信息:", QString("Exception is runtime_error") + LogFile::lineBreak() + "Message 01: plain %d",
          "ErrorMessage Count: 1"}},
    };
    // A database error writes one line per entry, numbered from 01 with the message unexpanded,
    // and every error report ends with its entry count; any other exception gives its class name,
    // LogFile's line break and its message as entry 01.
    for (const auto &c : cases)
        EXPECT_EQ(ExceptionReportLines(c.error, c.location, c.note), c.lines) << c.location.toStdString();
    const NamedFailure named("x");
    // Index 2 is the line after the rule and the header.
    EXPECT_TRUE(ExceptionReportLines(&named, "", "")[2].startsWith("Exception is NamedFailure"));
}

TEST_F(LoggingTest, LogExceptionWritesEachLineToTheGeneratorLog)
{
    useRegistry(regString("ClientPath", path("client")));
    const InOutError io(2, "gone");
    LogException(&io, "Copy", "while copying");
    const QString file = onlyLog(path("client/Log"), "Alert_TessalGenerator_" + QDate::currentDate().toString("yyyyMMdd") + ".log");
    ASSERT_FALSE(file.isEmpty());
    const QStringList lines = readFile(file).split('\n', Qt::SkipEmptyParts);
    // Five lines: the rule with the location, the header, the single error entry, the count, and
    // the note last, each with its own stamp.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith('['));
    EXPECT_TRUE(lines[0].endsWith("] " + QString(34, '-') + " on Copy " + QString(34, '-')));
    EXPECT_TRUE(lines[4].endsWith("] Programer Message: while copying"));

    // Under 7.2 the generator log is switched off and returns false, while alert logs are still
    // written.
    useEdition(Edition::v72());
    EXPECT_FALSE(WriteGeneratorLog("none"));
    EXPECT_TRUE(WriteAlertLog("libstrs", "alert logs stay", "D"));
}

TEST_F(LoggingTest, WritersAtTheSameTimeNeverInterleave)
{
    useRegistry(regString("ClientPath", path("client")));
    const int writers = 4;
    const int linesEach = 50;
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w)
        threads.emplace_back([w] {
            // Each writer repeats its own letter 4000 times, so any mixing of two writes inside
            // one line would be visible.
            const QString body(4000, QChar('a' + w));
            for (int i = 0; i < linesEach; ++i)
                WriteAlertLog("busy", body, "D");
        });
    for (std::thread &t : threads)
        t.join();
    const QStringList lines = readFile(onlyLog(path("client/Log"), "Alert_busy_*.log")).split('\n', Qt::SkipEmptyParts);
    // Exactly 200 lines means no write was lost or split across lines.
    ASSERT_EQ(lines.size(), writers * linesEach);
    // The backreference demands one letter a to d repeated 4000 times after the stamp, which
    // rejects a line mixing two writers.
    const QRegularExpression whole(R"(^\[[^\]]+\] ([a-d])\1{3999}$)");
    for (const QString &line : lines)
        ASSERT_TRUE(whole.match(line).hasMatch()) << line.left(80).toStdString();
}
