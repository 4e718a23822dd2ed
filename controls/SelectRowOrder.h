#pragma once
// The order of a selection panel's list rows: by the sort column first (0 is the caption,
// n the n-th further column, a missing column is empty), locale-aware and without regard to
// case; ties by the caption, then by column 1; remaining ties by the exact caption and exact
// column 1, so that rows with exactly the same caption always stand together. Descending
// reverses it all.

#include "SelectRow.h"

#include <QCollator>

namespace ravlinc {

class SelectRowOrder {
public:
    SelectRowOrder(const QCollator &collator, int sortColumn, bool ascending);

    int compare(const SelectRow &a, const SelectRow &b) const;
    bool lessThan(const SelectRow &a, const SelectRow &b) const { return compare(a, b) < 0; }

private:
    int collated(const SelectRow &a, const SelectRow &b, int column) const;
    const QCollatorSortKey &keyOf(const SelectRow &row, int column) const;

    const QCollator &m_collator;
    int m_sortColumn;
    bool m_ascending;
    bool m_foldCase;
};

} // namespace ravlinc
