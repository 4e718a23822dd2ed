#pragma once
// The database of the modules created in this process through the class registry: opened
// with the first module and shared by the modules alive at the same time. A database file
// stays open after the last module, for the next window, until the application ends or the
// address or the file changes.

#include <memory>

#include <QString>

namespace ravlinc::reportcounter {

class ServerDatabase;

// Raises AutomationError with the reason when the default database cannot be opened.
std::shared_ptr<ServerDatabase> sharedDefaultDatabase();

} // namespace ravlinc::reportcounter
