#include "DatabaseAddress.h"

#include <QUrl>

namespace ravlinc::reportcounter {

namespace {

std::optional<DatabaseAddress> parsePostgresql(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString name = url.path().mid(1);
    if (!url.isValid() || url.host().isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/')))
        return std::nullopt;
    DatabaseAddress spec;
    spec.kind = DatabaseAddress::Kind::Postgresql;
    spec.host = url.host();
    spec.port = url.port(5432);
    spec.name = name;
    spec.user = url.userName();
    spec.password = url.password();
    return spec;
}

} // namespace

std::optional<DatabaseAddress> DatabaseAddress::parse(const QString &text)
{
    static const QLatin1StringView sqlitePrefix("sqlite:");
    if (text.startsWith(sqlitePrefix)) {
        DatabaseAddress spec;
        spec.path = text.mid(sqlitePrefix.size());
        if (spec.path.isEmpty())
            return std::nullopt;
        return spec;
    }
    if (text.startsWith(QLatin1StringView("postgresql://")) || text.startsWith(QLatin1StringView("postgres://")))
        return parsePostgresql(text);
    return std::nullopt;
}

QString DatabaseAddress::display() const
{
    if (kind == Kind::Sqlite)
        return QStringLiteral("sqlite:") + path;
    const QString who = user.isEmpty() ? QString() : user + QLatin1Char('@');
    return QStringLiteral("postgresql://%1%2:%3/%4").arg(who, host).arg(port).arg(name);
}

} // namespace ravlinc::reportcounter
