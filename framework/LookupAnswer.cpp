/*
 * Classifies lookup answers by shape with isRow and turns rows into text lists. firstRow and field
 * return nothing where the shape does not fit.
 */
#include "framework/LookupAnswer.h"

#include "framework/ArrayItem.h"

namespace ravlinc {

bool LookupAnswer::isRow(const Variant &value)
{
    return ArrayItem::isOneDimensional(value);
}

QStringList LookupAnswer::columns(const Variant &row, bool allColumns)
{
    if (!isRow(row))
        return {row.toString()};
    QStringList texts;
    for (const Variant &column : row.items()) {
        // A six-column row gives four texts unless allColumns is set.
        if (!allColumns && texts.size() == DefaultColumns)
            break;
        texts << column.toString();
    }
    return texts;
}

QList<QStringList> LookupAnswer::rows(const Variant &answer, bool allColumns)
{
    QList<QStringList> found;
    if (!isRow(answer))
        return found;
    for (const Variant &row : answer.items())
        if (isRow(row))
            found << columns(row, allColumns);
    return found;
}

std::optional<QStringList> LookupAnswer::firstRow(const Variant &answer, bool allColumns)
{
    if (answer.isBlank())
        return std::nullopt;
    if (!answer.isArray())
        return columns(answer, allColumns);
    if (!isRow(answer) || answer.count() == 0)
        return std::nullopt;
    const Variant &first = answer.at(answer.low());
    // A first item that is an array but not one-dimensional leaves the shape unknown.
    if (first.isArray() && !isRow(first))
        return std::nullopt;
    // A single-value first item means the answer itself is the row.
    return columns(isRow(first) ? first : answer, allColumns);
}

std::optional<Variant> LookupAnswer::field(const Variant &row, int index)
{
    if (row.isBlank())
        return Variant();
    if (!isRow(row))
        return std::nullopt;
    // An index outside the bounds gives the whole row.
    if (index < row.low() || index > row.high())
        return row;
    return row.at(index);
}

} // namespace ravlinc
