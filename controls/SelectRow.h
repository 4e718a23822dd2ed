#pragma once
// One row of a selection panel's list: its caption, then its further columns, an identity
// that stays with it through sorting, and the collation keys its sorting has needed so far
// (computed once per cell).

#include <QCollatorSortKey>
#include <QStringList>

#include <optional>
#include <vector>

namespace ravlinc {

struct SelectRow {
    QStringList cells;
    quint64 id = 0;
    mutable std::vector<std::optional<QCollatorSortKey>> keys;

    QString cell(int column) const { return cells.value(column); }
};

} // namespace ravlinc
