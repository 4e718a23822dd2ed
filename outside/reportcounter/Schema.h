#pragma once
// The tables of the application server (docs/storage.md), created when missing.

#include <QString>
#include <QStringList>

namespace ravlinc::reportcounter {

// CREATE statements for a database whose binary column type is `blobType`.
QStringList schemaStatements(const QString &blobType);

} // namespace ravlinc::reportcounter
