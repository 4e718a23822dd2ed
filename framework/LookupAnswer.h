#pragma once
// Reading what a lookup or a record check answered: empty, a single value, a row (an array of
// column values) or an array of rows. An answer of any other shape counts as nothing found.

#include <ravlinc/Variant.h>

#include <QList>
#include <QStringList>

#include <optional>

namespace ravlinc {

class LookupAnswer {
public:
    // Lookups into a panel take this many columns unless all are asked for.
    static constexpr int DefaultColumns = 4;

    // A one-dimensional array.
    static bool isRow(const Variant &value);
    // The row's columns as texts (a single value is a row of one column), the first
    // DefaultColumns of them unless allColumns.
    static QStringList columns(const Variant &row, bool allColumns);
    // Every item of an array of rows that is itself a row; nothing for any other answer.
    static QList<QStringList> rows(const Variant &answer, bool allColumns);
    // The first row of an array of rows, the answer itself when it is a row of single values or a
    // single value; nothing when the answer is empty or of another shape.
    static std::optional<QStringList> firstRow(const Variant &answer, bool allColumns);
    // A checked record's field: unassigned for an empty record, the whole row for an index
    // outside its bounds; nothing when the record is not a row.
    static std::optional<Variant> field(const Variant &row, int index);
};

} // namespace ravlinc
