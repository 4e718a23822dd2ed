#include "CompanyDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace ravlinc::workcenter {

namespace {

Variant columnValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return Variant(value.toLongLong());
    case QMetaType::Double:
        return Variant(value.toDouble());
    default:
        return Variant(value.isNull() ? QString() : value.toString());
    }
}

Row rowOf(const QSqlQuery &query)
{
    const QSqlRecord record = query.record();
    Row row;
    row.reserve(record.count());
    for (int column = 0; column < record.count(); ++column)
        row << columnValue(query.value(column));
    return row;
}

bool prepared(QSqlQuery &query, const QString &sql, const QVariantList &binds)
{
    if (!query.prepare(sql))
        return false;
    for (int i = 0; i < binds.size(); ++i)
        query.bindValue(i, binds.at(i));
    return query.exec();
}

} // namespace

CompanyDatabase::CompanyDatabase(QString connectionName) : m_connectionName(std::move(connectionName)) {}

std::unique_ptr<CompanyDatabase> CompanyDatabase::open(const QString &path, Access access, QString *error)
{
    const QString name = QStringLiteral("ravlinc-workcenter-") + QUuid::createUuid().toString(QUuid::Id128);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000");
    if (access == Access::ReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        if (error)
            *error = QStringLiteral("cannot open the company database %1: %2").arg(path, db.lastError().text());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return nullptr;
    }
    return std::unique_ptr<CompanyDatabase>(new CompanyDatabase(name));
}

CompanyDatabase::~CompanyDatabase()
{
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QueryResult CompanyDatabase::select(const QString &sql, const QVariantList &binds, int rowCap) const
{
    QueryResult result;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    if (!prepared(query, sql, binds)) {
        result.error = query.lastError().text();
        return result;
    }
    while ((rowCap < 0 || result.rows.size() < rowCap) && query.next())
        result.rows << rowOf(query);
    return result;
}

QString CompanyDatabase::execute(const QString &sql, const QVariantList &binds)
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    return prepared(query, sql, binds) ? QString() : query.lastError().text();
}

} // namespace ravlinc::workcenter
