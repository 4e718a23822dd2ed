// ravlinc-appserver: the application server as a TCP service, and commands to look at what it stores.
#include "Commands.h"

#include <QCoreApplication>

#include <cstdio>

using namespace ravlinc::appserver;

namespace {

struct AppCommand {
    QStringList words;
    QStringList options;
    const char *usage;
    int (*run)(const CommandLine &);
};

const QStringList kDatabase{QStringLiteral("--database")};

const AppCommand kCommands[] = {
    {{QStringLiteral("serve")},
     {QStringLiteral("--listen"), QStringLiteral("--database"), QStringLiteral("--max-connections"), QStringLiteral("--idle-timeout"),
      QStringLiteral("--log"), QStringLiteral("--log-max-bytes")},
     "serve [--listen HOST:PORT] [--database sqlite:PATH|postgresql://USER@HOST:PORT/NAME]\n"
     "        [--max-connections N (1000)] [--idle-timeout SECONDS (300)]\n"
     "        [--log FILE (standard output)] [--log-max-bytes N (10485760; then FILE.1 keeps the older lines)]",
     &serve},
    {{QStringLiteral("jobs"), QStringLiteral("list")}, kDatabase, "jobs list [--database SPEC]", &listJobs},
    {{QStringLiteral("jobs"), QStringLiteral("show")}, kDatabase, "jobs show REF [--database SPEC]", &showJob},
    {{QStringLiteral("schemes"), QStringLiteral("list")}, kDatabase, "schemes list [--database SPEC]", &listSchemes},
    {{QStringLiteral("call")}, {QStringLiteral("--class"), QStringLiteral("--timeout")},
     "call HOST:PORT METHOD ARGS-JSON [--class NAME] [--timeout MS]   (METHOD \"rows\" fetches a provider)", &callOnce},
};

int usage(int code)
{
    std::fprintf(code == 0 ? stdout : stderr, "Usage: ravlinc-appserver COMMAND\n\nCommands:\n");
    for (const AppCommand &command : kCommands)
        std::fprintf(code == 0 ? stdout : stderr, "  %s\n", command.usage);
    return code;
}

} // namespace

namespace ravlinc::appserver {

int fail(int code, const QString &text)
{
    std::fprintf(stderr, "ravlinc-appserver: %s\n", qPrintable(text));
    return code;
}

} // namespace ravlinc::appserver

int main(int argc, char **argv)
{
    // The service needs no GLib main loop: Qt's own event dispatcher does not wake itself up
    // each time a socket's write notifier is switched, which saves system calls on every call.
    qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--help") || args.value(0) == QLatin1String("-h"))
        return usage(0);
    for (const AppCommand &command : kCommands) {
        if (args.mid(0, command.words.size()) != command.words)
            continue;
        QString error;
        const auto line = CommandLine::parse(args.mid(command.words.size()), command.options, &error);
        if (!line)
            return fail(kExitUsage, error);
        return command.run(*line);
    }
    return usage(kExitUsage);
}
