#include "RowValues.h"

namespace ravlinc::workcenter {

QStringList keyTexts(const Variant &keys)
{
    if (keys.isBlank())
        return {};
    if (!keys.isArray())
        return {keys.toString()};
    QStringList texts;
    for (const Variant &item : keys.items())
        texts << item.toString();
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
