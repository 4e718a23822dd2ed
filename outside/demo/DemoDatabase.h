#pragma once
// The demo company database: one SQLite file that the host services and the application
// server share, so that schemes the server stores are seen by the host.

#include <QString>

namespace ravlinc::demo {

// The data folder's "company.db" (RAVLINC_HOME, default ~/.local/share/ravlinc/demo).
QString demoDatabasePath();

// Creates the file and its folder when missing and fills in the demo tables and rows that are
// missing; the application server's own tables are created with the server's definitions.
// Safe to run on an existing database. Answers the empty text, or why it failed.
QString createDemoDatabase(const QString &path);

} // namespace ravlinc::demo
