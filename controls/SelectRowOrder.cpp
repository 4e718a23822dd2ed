/*
 * Compares list rows for sorting through collation keys cached on the rows themselves. keyOf fills
 * a row's keys vector lazily, one key per column. compare chains the sort column, the caption and
 * column 1, then falls back to exact text. The collator is held by reference, so it must outlive
 * the order object.
 */
#include "SelectRowOrder.h"

namespace ravlinc {

SelectRowOrder::SelectRowOrder(const QCollator &collator, int sortColumn, bool ascending)
    : m_collator(collator), m_sortColumn(qMax(0, sortColumn)), m_ascending(ascending),
      // Qt's keys for the C locale keep the case even when the collator ignores it
      m_foldCase(collator.locale().language() == QLocale::C)
{
}

const QCollatorSortKey &SelectRowOrder::keyOf(const SelectRow &row, int column) const
{
    // The cache grows only up to the column asked for; a column beyond the row's cells gets the
    // key of an empty text.
    if (row.keys.size() <= size_t(column))
        row.keys.resize(column + 1);
    std::optional<QCollatorSortKey> &key = row.keys[column];
    if (!key)
        key = m_collator.sortKey(m_foldCase ? row.cell(column).toCaseFolded() : row.cell(column));
    return *key;
}

int SelectRowOrder::collated(const SelectRow &a, const SelectRow &b, int column) const
{
    return keyOf(a, column).compare(keyOf(b, column));
}

int SelectRowOrder::compare(const SelectRow &a, const SelectRow &b) const
{
    int result = collated(a, b, m_sortColumn);
    for (int column : {0, 1})
        if (result == 0)
            result = collated(a, b, column);
    for (int column : {0, 1})
        if (result == 0)
            result = a.cell(column).compare(b.cell(column));
    return m_ascending ? result : -result;
}

} // namespace ravlinc
