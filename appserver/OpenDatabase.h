#pragma once
// The database a command works on: --database, or the default one.

#include "platform/system/CommandTable.h"

#include <memory>

namespace ravlinc::reportcounter {
class ServerDatabase;
}

namespace ravlinc::appserver {

// Nothing, after printing why, when it cannot be opened.
std::shared_ptr<reportcounter::ServerDatabase> openDatabase(const CommandArguments &line);

} // namespace ravlinc::appserver
