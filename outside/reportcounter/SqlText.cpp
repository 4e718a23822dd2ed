#include "SqlText.h"

#include <QSqlError>

namespace ravlinc::reportcounter {

QString execSql(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    // Statements without values run directly: PostgreSQL cannot prepare DDL or savepoints.
    if (values.isEmpty())
        return query.exec(sql) ? QString() : query.lastError().text();
    if (!query.prepare(sql))
        return query.lastError().text();
    return execPrepared(query, values);
}

QString execPrepared(QSqlQuery &query, const QVariantList &values)
{
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QVariant &value = values[i];
        // A null text means an empty one here; every text column is NOT NULL.
        const bool nullText = value.typeId() == QMetaType::QString && value.toString().isNull();
        query.bindValue(int(i), nullText ? QVariant(QStringLiteral("")) : value);
    }
    if (!query.exec())
        return query.lastError().text();
    return {};
}

QString execSql(QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(db);
    return execSql(query, sql, values);
}

} // namespace ravlinc::reportcounter
