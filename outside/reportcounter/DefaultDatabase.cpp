#include "DefaultDatabase.h"

#include "platform/system/Registry.h"

#include <QDir>
#include <QSettings>

namespace ravlinc::reportcounter {

namespace {

const QString kDefaultFile = QStringLiteral("company.db");

QString serverProfilePath()
{
    const QString serverPath = Registry::system().text(
        QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\XQT\\Quorvel"), QStringLiteral("ServerPath"));
    if (serverPath.isEmpty())
        return {};
    return QDir(QDir::fromNativeSeparators(serverPath)).filePath(QStringLiteral("QuorvelS.ini"));
}

// The main database of the server profile ("DBE Setting"), when the profile names one.
std::optional<DatabaseSpec> profileDatabase()
{
    const QString path = serverProfilePath();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return std::nullopt;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("DBE Setting"));
    const QString type = ini.value(QStringLiteral("MainDBType")).toString().trimmed().toUpper();
    const QString name = ini.value(QStringLiteral("MainDBName")).toString().trimmed();
    DatabaseSpec spec;
    if (type == QLatin1StringView("POSTGRESQL")) {
        spec.kind = DatabaseSpec::Kind::Postgresql;
        const QStringList server = ini.value(QStringLiteral("MainServerName")).toString().trimmed().split(QLatin1Char(':'));
        spec.host = server.value(0, QStringLiteral("127.0.0.1"));
        spec.port = server.value(1, QStringLiteral("5432")).toInt();
        spec.user = ini.value(QStringLiteral("MainUserName")).toString().trimmed();
        spec.name = name;
        return spec.name.isEmpty() || spec.host.isEmpty() ? std::nullopt : std::optional(spec);
    }
    if (type == QLatin1StringView("SQLITE") && !name.isEmpty()) {
        spec.path = QDir(dataFolder()).filePath(name);
        return spec;
    }
    return std::nullopt;
}

} // namespace

QString dataFolder()
{
    QString home = qEnvironmentVariable("RAVLINC_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share/ravlinc/demo");
    return QDir(home).filePath(QStringLiteral("data"));
}

DatabaseSpec defaultDatabase()
{
    if (const auto named = DatabaseSpec::parse(qEnvironmentVariable("RAVLINC_APPSERVER_DATABASE")))
        return *named;
    if (const auto fromProfile = profileDatabase())
        return *fromProfile;
    DatabaseSpec spec;
    spec.path = QDir(dataFolder()).filePath(kDefaultFile);
    return spec;
}

} // namespace ravlinc::reportcounter
