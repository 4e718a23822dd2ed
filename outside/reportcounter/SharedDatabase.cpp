#include "SharedDatabase.h"

#include "DefaultDatabase.h"
#include "ServerDatabase.h"

#include <ravlinc/Automation.h>

namespace ravlinc::reportcounter {

std::shared_ptr<ServerDatabase> sharedDefaultDatabase()
{
    static std::weak_ptr<ServerDatabase> current;
    if (auto open = current.lock())
        return open;
    QString error;
    auto database = ServerDatabase::open(defaultDatabase(), &error);
    if (!database)
        throw AutomationError(error.toStdString());
    current = database;
    return database;
}

} // namespace ravlinc::reportcounter
