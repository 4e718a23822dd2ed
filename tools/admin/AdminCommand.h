#pragma once
// The subcommands of ravlinc-admin. Each *Commands.cpp file registers its own with a static
// AdminCommandRegistration; main and batch find them all in one table.

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace ravlinc::admin {

// Wrong words for a subcommand: printed on standard error, exit code 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// A subcommand that could not do its work: "error: " and the reason.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

struct AdminCommand {
    QStringList words;  // {"date", "format"}
    QString arguments;  // "TYPE SEP YYYYMMDD", for usage texts
    QString summary;
    int minArgs = 0;
    int maxArgs = 0;  // -1: any number
    // Returns the one result line; may write warnings to standard error.
    std::function<QString(const QStringList &args)> run;
};

struct AdminCommandRegistration {
    explicit AdminCommandRegistration(std::initializer_list<AdminCommand> commands);
};

const QList<AdminCommand> &adminCommands();

// Finds the command whose words start `line`, checks the argument count and runs it.
// Raises UsageError or CommandError.
QString runAdminCommand(const QStringList &line);

// A whole number argument, or a UsageError naming it.
int intArgument(const QString &text, const QString &name);

} // namespace ravlinc::admin
