/*
 * Runs a query definition with its key values bound in order. When the definition is
 * access-controlled and the list restricts, it drops forbidden rows and applies the row cap
 * itself.
 */
#include "QueryRunner.h"

namespace ravlinc::workcenter {

namespace {

QVariantList bindsFor(const QueryDefinition &definition, const QStringList &keys)
{
    QVariantList binds;
    for (int i = 0; i < definition.keyCount(); ++i)
        binds << keys.value(i);
    return binds;
}

void dropForbiddenRows(Rows &rows, const DataAccessList &access)
{
    // Empty rows have no first column to judge, so they stay.
    rows.removeIf([&access](const Row &row) { return !row.isEmpty() && !access.allows(row.first().toString()); });
}

} // namespace

QueryResult runQuery(const CompanyDatabase &database, const QueryDefinition &definition, const QStringList &keys,
                     const DataAccessList &access, int rowCap)
{
    const bool filtered = definition.accessControlled && access.restricts();
    // A filtered query fetches every row (-1), because with a cap of 1 the single fetched row
    // might be forbidden while a later one is allowed.
    QueryResult result = database.select(QString::fromLatin1(definition.sql), bindsFor(definition, keys),
                                         filtered ? -1 : rowCap);
    if (filtered) {
        dropForbiddenRows(result.rows, access);
        if (rowCap >= 0 && result.rows.size() > rowCap)
            result.rows.resize(rowCap);
    }
    return result;
}

} // namespace ravlinc::workcenter
