/*
 * Adds, deletes, renames and lists condition schemes in CONSAVE. Each change runs as one unit
 * through ServerDatabase::write, so it commits alone or joins an open batch in a savepoint. Each
 * change checks whether the key exists inside that same unit before it modifies anything. The two
 * readers use the connection directly and read columns by position, relying on kColumns and
 * kFields listing the columns in the same order.
 */
#include "SchemeTable.h"

#include "ServerDatabase.h"
#include "SqlText.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace ravlinc::reportcounter {

namespace {

// This is the packet's field layout. Its order must match kColumns, because rows and list read
// column c of the query as field c.
const QVector<wire::PacketField> kFields{
    {QStringLiteral("NCONDITION"), QStringLiteral("string")},
    {QStringLiteral("CREATOR"), QStringLiteral("string")},
    {QStringLiteral("PROGRAMME"), QStringLiteral("string")},
    {QStringLiteral("SCONDITION"), QStringLiteral("memo")},
    {QStringLiteral("VCONDITION"), QStringLiteral("memo")},
    {QStringLiteral("CREATE_DATE"), QStringLiteral("string")},
};

const QString kColumns = QStringLiteral("NCONDITION, CREATOR, PROGRAMME, SCONDITION, VCONDITION, CREATE_DATE");
// The placeholders take name, creator and programme in that order, which is the order keyValues
// produces.
const QString kWhereKey = QStringLiteral(" WHERE NCONDITION = ? AND CREATOR = ? AND PROGRAMME = ?");

QVariantList keyValues(const SchemeKey &key)
{
    return {key.name, key.creator, key.programme};
}

bool exists(QSqlDatabase &db, const SchemeKey &key, QString *problem)
{
    QSqlQuery query(db);
    *problem = execSql(query, QStringLiteral("SELECT 1 FROM CONSAVE") + kWhereKey, keyValues(key));
    // Returns false both when no row matched and when the query failed. Callers tell the two apart
    // by whether problem is empty.
    return problem->isEmpty() && query.next();
}

QString quoted(const SchemeKey &key)
{
    return QLatin1Char('"') + key.name + QLatin1Char('"');
}

// Checks only the shape, eight ASCII digits, so "99999999" is accepted. No calendar check is made.
bool isInternalDate(const QString &text)
{
    static const QRegularExpression eightDigits(QStringLiteral("^[0-9]{8}$"));
    return eightDigits.match(text).hasMatch();
}

} // namespace

QString SchemeTable::insert(const Scheme &scheme, bool replace)
{
    // The date is checked before any transaction opens, so a bad date costs no write.
    if (!isInternalDate(scheme.createDate))
        return QStringLiteral("the creation date \"%1\" is not yyyymmdd").arg(scheme.createDate);
    return m_database.write([&](QSqlDatabase &db) {
        QString problem;
        const bool present = exists(db, scheme.key, &problem);
        if (!problem.isEmpty())
            return problem;
        // When replace is false, an existing key is an error. When it is true, the existing row's
        // content and date are overwritten and its key stays.
        if (present && !replace)
            return QStringLiteral("a scheme named %1 already exists").arg(quoted(scheme.key));
        if (present)
            return execSql(db, QStringLiteral("UPDATE CONSAVE SET SCONDITION = ?, VCONDITION = ?, CREATE_DATE = ?") + kWhereKey,
                           QVariantList{scheme.items, scheme.values, scheme.createDate} + keyValues(scheme.key));
        // The values follow kColumns: first the three key parts, then the items, the values and
        // the creation date.
        return execSql(db, QStringLiteral("INSERT INTO CONSAVE (%1) VALUES (?, ?, ?, ?, ?, ?)").arg(kColumns),
                       keyValues(scheme.key) + QVariantList{scheme.items, scheme.values, scheme.createDate});
    });
}

QString SchemeTable::remove(const SchemeKey &key)
{
    return m_database.write([&](QSqlDatabase &db) {
        QSqlQuery query(db);
        QString problem = execSql(query, QStringLiteral("DELETE FROM CONSAVE") + kWhereKey, keyValues(key));
        // A delete that matched no row is reported as an error. Removing the same scheme twice
        // therefore fails the second time.
        if (problem.isEmpty() && query.numRowsAffected() == 0)
            problem = QStringLiteral("there is no scheme named %1").arg(quoted(key));
        return problem;
    });
}

QString SchemeTable::rename(const SchemeKey &from, const SchemeKey &to)
{
    return m_database.write([&](QSqlDatabase &db) {
        QString problem;
        // A failed lookup is passed on unchanged; only a lookup that ran cleanly and matched
        // nothing is reported as a missing scheme.
        if (!exists(db, from, &problem))
            return problem.isEmpty() ? QStringLiteral("there is no scheme named %1").arg(quoted(from)) : problem;
        // An existing target is reported first. If the lookup itself failed, problem is set and is
        // returned by the next check.
        if (exists(db, to, &problem))
            return QStringLiteral("a scheme named %1 already exists").arg(quoted(to));
        if (!problem.isEmpty())
            return problem;
        // The SET placeholders take the new key and the WHERE placeholders take the old one, so
        // the row keeps its content and date under the new key.
        return execSql(db, QStringLiteral("UPDATE CONSAVE SET NCONDITION = ?, CREATOR = ?, PROGRAMME = ?") + kWhereKey,
                       keyValues(to) + keyValues(from));
    });
}

wire::DataPacket SchemeTable::rows(const QString &creator, const QString &programme, QString *error)
{
    wire::DataPacket packet;
    packet.fields = kFields;
    // Reads outside any unit. On a query error, error holds the text and the packet keeps its
    // fields but has no rows.
    QSqlQuery query(m_database.db());
    *error = execSql(query, QStringLiteral("SELECT %1 FROM CONSAVE WHERE CREATOR = ? AND PROGRAMME = ? ORDER BY NCONDITION").arg(kColumns),
                     {creator, programme.toUpper()});
    while (query.next()) {
        QVector<Variant> row;
        for (int c = 0; c < kFields.size(); ++c)
            row.append(Variant(query.value(c).toString()));
        packet.rows.append(row);
    }
    return packet;
}

QJsonArray SchemeTable::list(QString *error)
{
    QSqlQuery query(m_database.db());
    QJsonArray schemes;
    *error = execSql(query, QStringLiteral("SELECT %1 FROM CONSAVE ORDER BY PROGRAMME, CREATOR, NCONDITION").arg(kColumns));
    while (query.next()) {
        QJsonObject scheme;
        for (int c = 0; c < kFields.size(); ++c)
            scheme.insert(kFields[c].name, query.value(c).toString());
        schemes.append(scheme);
    }
    return schemes;
}

} // namespace ravlinc::reportcounter
