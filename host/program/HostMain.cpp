// ravlinc-host: a desktop host that loads a plug-in and drives its window.

#include "host/HostOptions.h"
#include "host/HostRun.h"
#include "platform/system/OffscreenWithoutDisplay.h"

#include <QApplication>

#include <cstdio>

using namespace ravlinc::host;

int main(int argc, char *argv[])
{
    QStringList arguments;
    // Arguments are decoded from the local 8-bit encoding before any QApplication exists.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString message;
    bool help = false;
    std::optional<HostOptions> options = HostOptions::parse(arguments, &message, &help);
    if (!options) {
        // Help text goes to stdout without the program prefix and ends with status Ran; real
        // errors go to stderr with status UsageError.
        std::fprintf(help ? stdout : stderr, "%s%s\n", help ? "" : "ravlinc-host: ", qPrintable(message));
        return help ? HostRun::Ran : HostRun::UsageError;
    }
    // Runs before QApplication is constructed, which is when Qt picks its platform plug-in.
    ravlinc::useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ravlinc-host"));
    HostRun run(*options);
    return run.exec();
}
