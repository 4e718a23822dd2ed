/*
 * Resolves --database, or the default when it is empty or absent, and opens it; either step
 * failing prints a usage or failure message and returns null.
 */
#include "OpenDatabase.h"

#include "Commands.h"

#include "outside/reportcounter/DefaultDatabase.h"
#include "outside/reportcounter/ServerDatabase.h"

namespace ravlinc::appserver {

using namespace reportcounter;

std::shared_ptr<ServerDatabase> openDatabase(const CommandArguments &line)
{
    const QString named = line.option(QStringLiteral("--database"));
    // An empty option and a missing one both mean the default.
    const std::optional<DatabaseAddress> spec = named.isEmpty() ? defaultDatabase() : DatabaseAddress::parse(named);
    if (!spec) {
        fail(kExitUsage, QStringLiteral("--database must be sqlite:PATH or postgresql://USER@HOST:PORT/NAME, not \"%1\"").arg(named));
        return nullptr;
    }
    QString error;
    auto database = ServerDatabase::open(*spec, &error);
    if (!database)
        fail(kExitFailed, error);
    return database;
}

} // namespace ravlinc::appserver
