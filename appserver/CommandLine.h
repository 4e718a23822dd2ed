#pragma once
// The options and positional words of one ravlinc-appserver command.

#include <QHash>
#include <QStringList>

#include <optional>

namespace ravlinc::appserver {

struct CommandLine {
    QStringList words;               // positional, after the command's own words
    QHash<QString, QString> options; // "--listen" -> "127.0.0.1:211"

    // Splits `args`; nothing and the reason for an option without its value or an unknown one.
    static std::optional<CommandLine> parse(const QStringList &args, const QStringList &knownOptions, QString *error);
    QString option(const QString &name, const QString &fallback = {}) const { return options.value(name, fallback); }
};

// "HOST:PORT"; nothing for anything else.
struct HostPort {
    QString host;
    quint16 port = 0;
    static std::optional<HostPort> parse(const QString &text);
};

} // namespace ravlinc::appserver
