// ravlinc-admin: the administrator's tool. One result line per subcommand.
#include "AdminCommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

using namespace ravlinc::admin;

namespace {

void printHelp()
{
    QTextStream out(stdout);
    out << "Usage: ravlinc-admin COMMAND [WORDS...]\n"
           "       ravlinc-admin batch   (one command a line on standard input, words separated by tabs)\n\n"
           "Each command prints its result on one line. Words after a command are never options.\n\n"
           "Commands:\n";
    for (const AdminCommand &c : adminCommands())
        out << "  " << (c.words.join(QLatin1Char(' ')) + QLatin1Char(' ') + c.arguments).leftJustified(44)
            << ' ' << c.summary << '\n';
}

void printLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int runBatch()
{
    std::string raw;
    while (std::getline(std::cin, raw)) {
        QString line = QString::fromUtf8(raw.data(), qsizetype(raw.size()));
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        try {
            printLine(runAdminCommand(line.split(QLatin1Char('\t'))));
        } catch (const std::exception &e) {
            printLine(QStringLiteral("error: ") + QString::fromUtf8(e.what()));
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList words = app.arguments().mid(1);
    if (words.isEmpty()) {
        printHelp();
        return 2;
    }
    if (words.first() == QLatin1String("--help") || words.first() == QLatin1String("-h")) {
        printHelp();
        return 0;
    }
    if (words.size() == 1 && words.first() == QLatin1String("batch"))
        return runBatch();
    try {
        printLine(runAdminCommand(words));
        return 0;
    } catch (const UsageError &e) {
        std::fprintf(stderr, "ravlinc-admin: %s\n", e.what());
        return 2;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "ravlinc-admin: %s\n", e.what());
        return 1;
    }
}
