/*
 * Dispatches a command line to one entry of a command table and prints usage and help texts built
 * from that table. run picks the command whose words begin the arguments, preferring the longest
 * match. runCommand then either takes the rest as plain words or parses options with
 * QCommandLineParser, checks the word count against minWords and maxWords, and calls the command's
 * run. Usage errors go to standard error and answer kExitUsage; help goes to standard output and
 * answers 0.
 */
#include "platform/system/CommandTable.h"

#include <QCommandLineParser>

#include <cstdio>

namespace ravlinc {

namespace {

constexpr int kExitSuccess = 0;

void print(FILE *stream, const QString &text)
{
    // Encoded in the local 8-bit encoding for the console.
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

bool isHelp(const QString &word)
{
    return word == QLatin1String("--help") || word == QLatin1String("-h");
}

bool startsWith(const QStringList &args, const QStringList &words)
{
    // A command with no words matches any arguments, as a program's only command does.
    return args.size() >= words.size() && args.mid(0, words.size()) == words;
}

QString optionText(const CommandOption &option)
{
    QString text = QStringLiteral("--") + option.name;
    if (!option.valueName.isEmpty())
        text += QLatin1Char(' ') + option.valueName;
    return text;
}

} // namespace

CommandTable::CommandTable(QString program, QString about, QList<Command> commands)
    : m_program(std::move(program)), m_about(std::move(about)), m_commands(std::move(commands))
{
}

int CommandTable::run(const QStringList &args) const
{
    // A matching command is tried before a leading --help, so with a no-word command "--help"
    // prints that command's help.
    if (const Command *command = find(args))
        return runCommand(*command, args.mid(command->words.size()));
    if (!args.isEmpty() && isHelp(args.first())) {
        print(stdout, usage());
        return kExitSuccess;
    }
    // E.g. arguments "jbos x" give: unknown command "jbos x".
    const QString what = args.isEmpty() ? QStringLiteral("no command given")
                                        : QStringLiteral("unknown command \"%1\"").arg(args.join(QLatin1Char(' ')));
    print(stderr, m_program + QStringLiteral(": ") + what + QLatin1Char('\n') + usage());
    return kExitUsage;
}

// The longest matching words win, so that "jobs show" is not taken for "jobs".
const Command *CommandTable::find(const QStringList &args) const
{
    const Command *best = nullptr;
    for (const Command &command : m_commands)
        if (startsWith(args, command.words) && (!best || command.words.size() > best->words.size()))
            best = &command;
    return best;
}

int CommandTable::runCommand(const Command &command, const QStringList &rest) const
{
    CommandArguments given;
    // Every word is passed through; only exactly one lone --help or -h prints help, so "jobs list
    // --help x" gives both as words.
    if (command.rawWords || command.options.isEmpty()) {
        if (rest.size() == 1 && isHelp(rest.first())) {
            print(stdout, help(command));
            return kExitSuccess;
        }
        given.words = rest;
    } else {
        QCommandLineParser parser;
        // Reads -database as --database rather than as a bundle of one-letter options.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
        parser.addOption(helpOption);
        for (const CommandOption &option : command.options)
            parser.addOption(QCommandLineOption(option.name, option.description, option.valueName));
        // The parser takes its first argument as the program name, so one is prepended.
        if (!parser.parse(QStringList{m_program} + rest))
            return fail(kExitUsage, parser.errorText());
        if (parser.isSet(helpOption)) {
            print(stdout, help(command));
            return kExitSuccess;
        }
        given.words = parser.positionalArguments();
        for (const CommandOption &option : command.options)
            if (parser.isSet(option.name))
                given.options.insert(QStringLiteral("--") + option.name, parser.value(option.name));
    }
    const qsizetype count = given.words.size();
    // maxWords -1 means no limit, while the default 0 allows no words: min 1, max 1 with two words
    // prints the synopsis.
    if (count < command.minWords || (command.maxWords >= 0 && count > command.maxWords))
        return fail(kExitUsage, QStringLiteral("usage: ") + synopsis(command));
    return command.run(given);
}

QString CommandTable::synopsis(const Command &command) const
{
    // E.g. "tool jobs show REF [--database ADDRESS]".
    QStringList parts{m_program};
    if (!command.words.isEmpty())
        parts << command.words.join(QLatin1Char(' '));
    if (!command.arguments.isEmpty())
        parts << command.arguments;
    for (const CommandOption &option : command.options)
        parts << QLatin1Char('[') + optionText(option) + QLatin1Char(']');
    return parts.join(QLatin1Char(' '));
}

QString CommandTable::usage() const
{
    QString text = m_about + QStringLiteral("\n\nUsage:\n");
    for (const Command &command : m_commands) {
        // Trimming drops the trailing space when a command has no arguments; the call is padded to
        // 36 columns so summaries line up.
        const QString call = (command.words + QStringList{command.arguments}).join(QLatin1Char(' ')).trimmed();
        text += QStringLiteral("  %1 %2  %3\n").arg(m_program, call.leftJustified(36), command.summary);
    }
    text += QStringLiteral("\n%1 COMMAND --help tells more of one command.\n").arg(m_program);
    return text;
}

QString CommandTable::help(const Command &command) const
{
    QString text = QStringLiteral("Usage: ") + synopsis(command) + QStringLiteral("\n\n") + command.summary + QLatin1Char('\n');
    if (!command.details.isEmpty())
        text += QLatin1Char('\n') + command.details + QLatin1Char('\n');
    if (!command.options.isEmpty()) {
        text += QStringLiteral("\nOptions:\n");
        for (const CommandOption &option : command.options)
            text += QStringLiteral("  %1  %2\n").arg(optionText(option).leftJustified(28), option.description);
    }
    return text;
}

// A free function so code without a table reports errors in the same "program: text" form.
int failCommand(const QString &program, int code, const QString &text)
{
    print(stderr, program + QStringLiteral(": ") + text + QLatin1Char('\n'));
    return code;
}

} // namespace ravlinc
