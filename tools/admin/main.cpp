// ravlinc-admin: the administrator's tool. One result line per command.
#include "AdminCommand.h"

#include "platform/system/CommandTable.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

using namespace ravlinc;
using namespace ravlinc::admin;

namespace {

// Exit status for a command that threw anything other than a UsageError, which gets
// CommandTable::kExitUsage instead.
constexpr int kExitFailed = 1;

// Writes the line as UTF-8 and flushes it at once, so a caller reading batch output gets each
// answer as soon as it is produced.
void printLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Reads standard input to its end and hands each line, split on tabs, to runAdminCommand. A
// failing line prints an "error: " line instead of ending the batch, so the batch itself always
// returns 0.
int runBatch(const CommandArguments &)
{
    std::string raw;
    while (std::getline(std::cin, raw)) {
        QString line = QString::fromUtf8(raw.data(), qsizetype(raw.size()));
        // A CRLF line would otherwise leave a carriage return at the end of its last word.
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

// The table's command for one of the tool's: its words are never options, its result one line.
Command tableCommand(const AdminCommand &command, const QString &program)
{
    // The lambda keeps a reference to the AdminCommand, so that command must stay alive for as
    // long as the table can run it. The program name is copied.
    return {command.words, command.arguments, command.summary, command.minArgs, command.maxArgs, {}, true, {},
            [&command, program](const CommandArguments &given) {
                try {
                    printLine(command.run(given.words));
                    return 0;
                } catch (const UsageError &e) {
                    // UsageError is caught before std::exception so that usage mistakes keep their
                    // own exit status.
                    return failCommand(program, CommandTable::kExitUsage, QString::fromUtf8(e.what()));
                } catch (const std::exception &e) {
                    return failCommand(program, kExitFailed, QString::fromUtf8(e.what()));
                }
            }};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString program = QStringLiteral("ravlinc-admin");
    QList<Command> commands;
    for (const AdminCommand &command : adminCommands())
        commands << tableCommand(command, program);
    commands << Command{{QStringLiteral("batch")}, {},
                        QStringLiteral("one command a line on standard input, words separated by tabs"), 0, 0, {}, true,
                        {}, &runBatch};
    const CommandTable table(program, QStringLiteral("The administrator's tool: each command prints its result on one line."),
                             commands);
    // The first argument is the program itself and is not a command word.
    return table.run(app.arguments().mid(1));
}
