/*
 * Splits argument lists and HOST:PORT texts, answering `std::nullopt` and a reason instead of
 * throwing.
 */
#include "CommandLine.h"

namespace ravlinc::appserver {

std::optional<CommandLine> CommandLine::parse(const QStringList &args, const QStringList &knownOptions, QString *error)
{
    CommandLine line;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (!arg.startsWith(QLatin1String("--"))) {
            line.words << arg;
            continue;
        }
        // Splits at the first '=', so --a=b=c gives name --a and value b=c; --name alone takes the
        // next argument as its value, whatever it is.
        const qsizetype equals = arg.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? arg : arg.left(equals);
        if (!knownOptions.contains(name)) {
            *error = QStringLiteral("unknown option %1").arg(name);
            return std::nullopt;
        }
        if (equals >= 0) {
            line.options.insert(name, arg.mid(equals + 1));
        } else if (i + 1 < args.size()) {
            line.options.insert(name, args[++i]);
        } else {
            *error = QStringLiteral("option %1 needs a value").arg(name);
            return std::nullopt;
        }
    }
    return line;
}

std::optional<HostPort> HostPort::parse(const QString &text)
{
    // Splits at the last colon, so ::1:211 keeps ::1 as the host; no colon (-1) or a leading colon
    // (0) fails.
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return std::nullopt;
    bool ok = false;
    const uint port = text.mid(colon + 1).toUInt(&ok);
    // An empty port such as "host:" fails `toUInt`.
    if (!ok || port > 65535)
        return std::nullopt;
    return HostPort{text.left(colon), quint16(port)};
}

} // namespace ravlinc::appserver
