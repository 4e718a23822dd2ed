/*
 * Turns window values into key texts for query binds, and database rows into base-0 array values,
 * nested one array per row for a row set.
 */
#include "RowValues.h"

#include "ValueText.h"

namespace ravlinc::workcenter {

QStringList keyTexts(const Variant &keys)
{
    if (keys.isBlank())
        return {};
    if (!keys.isArray())
        return {textOf(keys)};
    QStringList texts;
    for (const Variant &item : keys.items())
        texts << textOf(item);
    return texts;
}

Variant rowValue(const Row &row)
{
    return Variant::list(row);
}

Variant rowsValue(const Rows &rows)
{
    VariantList items;
    items.reserve(rows.size());
    for (const Row &row : rows)
        items << rowValue(row);
    return Variant::list(items);
}

} // namespace ravlinc::workcenter
