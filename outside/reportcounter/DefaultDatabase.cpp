#include "DefaultDatabase.h"

#include "support/QuorvelIniS.h"

#include <QDir>

namespace ravlinc::reportcounter {

namespace {

const QString kDefaultFile = QStringLiteral("company.db");

// Columns of the main database's row in the server profile's DBSettings.
enum MainDatabaseColumn { kUserName = 1, kPassword = 2, kType = 3, kName = 4, kServerName = 5 };

std::optional<DatabaseAddress> postgresqlFrom(const Variant &settings)
{
    DatabaseAddress spec;
    spec.kind = DatabaseAddress::Kind::Postgresql;
    const QStringList server = settings.at(0, kServerName).toString().trimmed().split(QLatin1Char(':'));
    spec.host = server.value(0).isEmpty() ? QStringLiteral("127.0.0.1") : server.value(0);
    spec.port = server.value(1, QStringLiteral("5432")).toInt();
    spec.name = settings.at(0, kName).toString().trimmed();
    spec.user = settings.at(0, kUserName).toString().trimmed();
    spec.password = settings.at(0, kPassword).toString();
    if (spec.name.isEmpty())
        return std::nullopt;
    return spec;
}

// The main database of the server profile ("DBE Setting"), when it names one we can open.
std::optional<DatabaseAddress> profileDatabase()
{
    const TQuorvelIniS profile;
    const Variant settings = profile.DBSettings();
    if (profile.ServerPath().isEmpty() || !settings.isArray() || settings.dimensions() != 2)
        return std::nullopt;
    const QString type = settings.at(0, kType).toString().trimmed().toUpper();
    if (type == QLatin1StringView("POSTGRESQL"))
        return postgresqlFrom(settings);
    const QString name = settings.at(0, kName).toString().trimmed();
    if (type != QLatin1StringView("SQLITE") || name.isEmpty())
        return std::nullopt;
    DatabaseAddress spec;
    spec.path = QDir(dataFolder()).filePath(name);
    return spec;
}

} // namespace

QString dataFolder()
{
    QString home = qEnvironmentVariable("RAVLINC_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share/ravlinc/demo");
    return QDir(home).filePath(QStringLiteral("data"));
}

DatabaseAddress defaultDatabase()
{
    if (const auto named = DatabaseAddress::parse(qEnvironmentVariable("RAVLINC_APPSERVER_DATABASE")))
        return *named;
    if (const auto fromProfile = profileDatabase())
        return *fromProfile;
    DatabaseAddress spec;
    spec.path = QDir(dataFolder()).filePath(kDefaultFile);
    return spec;
}

} // namespace ravlinc::reportcounter
