#pragma once
// Runs SQL and turns a failure into readable text.

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace ravlinc::reportcounter {

// Runs a statement with positional values; the error text, or empty.
QString execSql(QSqlQuery &query, const QString &sql, const QVariantList &values = {});
QString execSql(QSqlDatabase &db, const QString &sql, const QVariantList &values = {});
// Runs a statement prepared before with these positional values.
QString execPrepared(QSqlQuery &query, const QVariantList &values);

} // namespace ravlinc::reportcounter
