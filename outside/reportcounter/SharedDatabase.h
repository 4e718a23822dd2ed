#pragma once
// The database of the modules created in this process through the class registry: opened
// with the first module, shared by the modules alive at the same time, closed with the last.

#include <memory>

#include <QString>

namespace ravlinc::reportcounter {

class ServerDatabase;

// Raises AutomationError with the reason when the default database cannot be opened.
std::shared_ptr<ServerDatabase> sharedDefaultDatabase();

} // namespace ravlinc::reportcounter
