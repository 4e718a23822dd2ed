#pragma once
// The database the application server uses when none is named on its command line: the
// server profile's main database when it is PostgreSQL, otherwise a SQLite file in the
// installation's data folder.

#include "DatabaseAddress.h"

namespace ravlinc::reportcounter {

// RAVLINC_HOME (default ~/.local/share/ravlinc/demo) followed by "data".
QString dataFolder();

// RAVLINC_APPSERVER_DATABASE when set, then the server profile, then data/company.db.
DatabaseAddress defaultDatabase();

} // namespace ravlinc::reportcounter
