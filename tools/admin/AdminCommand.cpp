/*
 * Keeps the process-wide table of admin subcommands that static registrations fill, and dispatches
 * a command line to the entry whose words are the longest matching prefix. The argument count is
 * checked against the entry's bounds before it runs. intArgument turns a text into an int or
 * raises a UsageError naming the argument.
 */
#include "AdminCommand.h"

namespace ravlinc::admin {

// A function-local static, so registrations running in other files' static initializers find the
// table built whatever the initialization order.
static QList<AdminCommand> &table()
{
    static QList<AdminCommand> commands;
    return commands;
}

AdminCommandRegistration::AdminCommandRegistration(std::initializer_list<AdminCommand> commands)
{
    for (const AdminCommand &c : commands)
        table().append(c);
}

const QList<AdminCommand> &adminCommands()
{
    return table();
}

static bool startsWith(const QStringList &line, const QStringList &words)
{
    if (line.size() < words.size())
        return false;
    for (int i = 0; i < words.size(); ++i)
        if (line[i] != words[i])
            return false;
    return true;
}

QString runAdminCommand(const QStringList &line)
{
    // The longest prefix wins: with "date" and "date format" registered, "date format X" picks the
    // latter with args {"X"}; on equal length the first registered stays.
    const AdminCommand *best = nullptr;
    for (const AdminCommand &c : table())
        if (startsWith(line, c.words) && (!best || c.words.size() > best->words.size()))
            best = &c;
    if (!best)
        throw UsageError(QStringLiteral("unknown command \"%1\" (see --help)").arg(line.join(QLatin1Char(' '))));
    const QStringList args = line.mid(best->words.size());
    // maxArgs of -1 removes the upper bound; minArgs always applies.
    if (args.size() < best->minArgs || (best->maxArgs >= 0 && args.size() > best->maxArgs))
        throw UsageError(QStringLiteral("usage: %1 %2").arg(best->words.join(QLatin1Char(' ')), best->arguments));
    return best->run(args);
}

int intArgument(const QString &text, const QString &name)
{
    bool ok = false;
    // Trimmed first, so " 12 " gives 12; empty text, decimals and values outside int fail the
    // conversion.
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        throw UsageError(QStringLiteral("%1 must be a whole number, not \"%2\"").arg(name, text));
    return n;
}

} // namespace ravlinc::admin
