// The programs' command lines as a user meets them: --help on every command, and a usage error
// as one line on standard error with exit code 2.
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One program call: the words after the program name, the exit code it must give, and a text that
// must appear in its output.
struct CommandLineCase {
    const char *program;
    QStringList arguments;
    int exitCode;
    const char *expected;  // found in standard output (exit 0) or standard error
};

// The exit 0 cases are help texts and the exit 2 cases are usage errors. The expected text is a
// substring, so it only has to occur somewhere in the stream.
const CommandLineCase kCases[] = {
    {"ravlinc-appserver", {"--help"}, 0, "jobs show REF"},
    {"ravlinc-appserver", {"jobs", "show", "--help"}, 0, "Usage: ravlinc-appserver jobs show REF [--database ADDRESS]"},
    {"ravlinc-appserver", {"serve", "--help"}, 0, "postgresql://USER@HOST:PORT/NAME"},
    {"ravlinc-appserver", {"jobs", "show"}, 2, "usage: ravlinc-appserver jobs show REF"},
    {"ravlinc-appserver", {"serve", "--bogus"}, 2, "ravlinc-appserver: Unknown option 'bogus'."},
    {"ravlinc-appserver", {"serve", "--listen"}, 2, "Missing value after '--listen'."},
    {"ravlinc-appserver", {"frobnicate"}, 2, "ravlinc-appserver: unknown command \"frobnicate\""},
    {"ravlinc-appserver", {}, 2, "ravlinc-appserver: no command given"},
    {"ravlinc-admin", {"date", "format", "--help"}, 0, "Usage: ravlinc-admin date format"},
    {"ravlinc-admin", {"date", "format", "1"}, 2, "ravlinc-admin: usage: ravlinc-admin date format"},
    {"ravlinc-admin", {"batch", "--help"}, 0, "one command a line"},
    {"ravlinc-gallery", {"--help"}, 0, "--screenshot FILE"},
    {"ravlinc-gallery", {"--bogus"}, 2, "ravlinc-gallery: Unknown option 'bogus'."},
    {"ravlinc-gallery", {"extra"}, 2, "ravlinc-gallery: usage: ravlinc-gallery"},
    {"ravlinc-gallery", {"--edition", "8.0"}, 2, "ravlinc-gallery: unknown edition 8.0"},
};

TEST(CommandLines, HelpAndUsageErrors)
{
    // Created once and kept for the whole loop, so the folder exists for every call that is given
    // it as its runtime folder.
    const QTemporaryDir runtime;
    for (const CommandLineCase &c : kCases) {
        // Program and arguments joined with spaces, used only to label failures.
        const std::string call = std::string(c.program) + ' ' + c.arguments.join(u' ').toStdString();
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Qt's own note on a missing runtime folder is not the program's to judge here.
        if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR")))
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(RAVLINC_BIN_DIR "/") + QString::fromLatin1(c.program), c.arguments);
        // ASSERT ends the test at the first call that runs past 30 seconds, so no output is read
        // from an unfinished process.
        ASSERT_TRUE(process.waitForFinished(30000)) << call;
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), c.exitCode) << call << '\n' << err.toStdString();
        // Help goes to standard output and errors to standard error, so the expected text is
        // looked for in the stream chosen by the exit code.
        EXPECT_TRUE((c.exitCode == 0 ? out : err).contains(QString::fromUtf8(c.expected)))
            << call << "\nout: " << out.toStdString() << "\nerr: " << err.toStdString();
        // Only successful calls are checked for an empty standard error.
        if (c.exitCode == 0) {
            EXPECT_TRUE(err.isEmpty()) << call << '\n' << err.toStdString();
        }
    }
}

} // namespace
