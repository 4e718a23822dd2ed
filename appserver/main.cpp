// ravlinc-appserver: the application server as a TCP service, and commands to look at what it stores.
#include "Commands.h"

#include <QCoreApplication>

using namespace ravlinc;
using namespace ravlinc::appserver;

namespace {

// Shared by every command that reads the store, so each one lists the same option name, value name
// and help text.
const CommandOption kDatabase{
    QStringLiteral("database"), QStringLiteral("ADDRESS"),
    QStringLiteral("sqlite:PATH or postgresql://USER@HOST:PORT/NAME (default: RAVLINC_APPSERVER_DATABASE, else the server profile's PostgreSQL database, else data/company.db of the installation)")};

CommandTable commandTable()
{
    // For each entry, the two numbers after the help text match how many positional words its
    // synopsis names: none for serve and the lists, one for jobs show REF, and three for call's
    // HOST:PORT METHOD ARGS-JSON.
    return CommandTable(
        QStringLiteral("ravlinc-appserver"), QStringLiteral("The application server and what it stores."),
        {{{QStringLiteral("serve")}, {}, QStringLiteral("serve the application server on a TCP port"), 0, 0,
          {{QStringLiteral("listen"), QStringLiteral("HOST:PORT"),
            QStringLiteral("where to listen (default: 127.0.0.1 and the client profile's first server port, else 211)")},
           kDatabase,
           {QStringLiteral("max-connections"), QStringLiteral("N"),
            QStringLiteral("connections served at once; more wait to be accepted (default 1000)")},
           {QStringLiteral("idle-timeout"), QStringLiteral("SECONDS"),
            QStringLiteral("close a connection that completes no message for this long (default 300)")},
           {QStringLiteral("log"), QStringLiteral("FILE"), QStringLiteral("write the call log to FILE (default: standard output)")},
           {QStringLiteral("log-max-bytes"), QStringLiteral("N"),
            QStringLiteral("rotate the log file past N bytes; FILE.1 keeps the older lines (default 10485760)")}},
          false, {}, &serve},
         {{QStringLiteral("jobs"), QStringLiteral("list")}, {}, QStringLiteral("the stored jobs, as JSON"), 0, 0,
          {kDatabase}, false, {}, &listJobs},
         {{QStringLiteral("jobs"), QStringLiteral("show")}, QStringLiteral("REF"),
          QStringLiteral("one stored job, as JSON"), 1, 1, {kDatabase}, false, {}, &showJob},
         {{QStringLiteral("schemes"), QStringLiteral("list")}, {}, QStringLiteral("the stored condition schemes, as JSON"),
          0, 0, {kDatabase}, false, {}, &listSchemes},
         {{QStringLiteral("call")}, QStringLiteral("HOST:PORT METHOD ARGS-JSON"),
          QStringLiteral("one call through the wire protocol, the answer as JSON"), 3, 3,
          {{QStringLiteral("class"), QStringLiteral("NAME"), QStringLiteral("the server class (default: the report counter)")},
           {QStringLiteral("timeout"), QStringLiteral("MS"), QStringLiteral("how long to wait for the answer (default 30000)")}},
          false, QStringLiteral("METHOD \"rows\" fetches a provider's rows."), &callOnce}});
}

} // namespace

namespace ravlinc::appserver {

// Every command reports its errors through failCommand under the program's name and returns the
// given code, so a handler can end with return fail(code, text).
int fail(int code, const QString &text)
{
    return failCommand(QStringLiteral("ravlinc-appserver"), code, text);
}

} // namespace ravlinc::appserver

// QT_NO_GLIB has to be set before QCoreApplication is constructed, because Qt picks the event
// dispatcher when the application object is created.
int main(int argc, char **argv)
{
    // The service needs no GLib main loop: Qt's own event dispatcher does not wake itself up
    // each time a socket's write notifier is switched, which saves system calls on every call.
    qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    // Dropping the program name makes the table see the command words first: for example,
    // "ravlinc-appserver jobs show REF" gives jobs, show, REF.
    return commandTable().run(app.arguments().mid(1));
}
