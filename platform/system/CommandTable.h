#pragma once
// A program's commands as a table: each with its words, its arguments' placeholders, its options
// and what it does. Options are read with Qt's command-line parser; every command answers --help;
// a usage error is one line on standard error ("program: what is wrong") and exit code 2.

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>

namespace ravlinc {

struct CommandOption {
    QString name;       // "database", used as --database
    QString valueName;  // "ADDRESS"; empty for a switch
    QString description;
};

// What a command was given: its positional words and the options set, by their names with the
// dashes ("--database").
struct CommandArguments {
    QStringList words;
    QHash<QString, QString> options;

    QString option(const QString &name, const QString &fallback = {}) const { return options.value(name, fallback); }
    bool isSet(const QString &name) const { return options.contains(name); }
};

struct Command {
    QStringList words;       // {"jobs", "list"}; empty for a program's only command
    QString arguments;       // "REF", for usage texts
    QString summary;         // one line
    int minWords = 0;
    int maxWords = 0;        // -1: any number
    QList<CommandOption> options;
    // Words after the command are never options (dates such as "-1" are words); only a lone
    // --help is read.
    bool rawWords = false;
    QString details;         // more lines for the command's --help
    std::function<int(const CommandArguments &)> run;
};

// Prints "program: text" on standard error and answers `code`.
int failCommand(const QString &program, int code, const QString &text);

class CommandTable {
public:
    static constexpr int kExitUsage = 2;

    CommandTable(QString program, QString about, QList<Command> commands);

    // Finds the command the arguments (without the program's name) begin with and runs it. A
    // program of one command gives it no words.
    int run(const QStringList &args) const;

    // The program's usage: every command with its arguments and summary.
    QString usage() const;
    // One command's --help.
    QString help(const Command &command) const;
    int fail(int code, const QString &text) const { return failCommand(m_program, code, text); }

private:
    const Command *find(const QStringList &args) const;
    QString synopsis(const Command &command) const;
    int runCommand(const Command &command, const QStringList &rest) const;

    QString m_program;
    QString m_about;
    QList<Command> m_commands;
};

} // namespace ravlinc
