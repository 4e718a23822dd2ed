#pragma once
// The rows and columns of a selection panel's list, without the widget. Adding a row is
// cheap: sorting, the duplicate check, padding and column widths are worked out when someone
// next looks (any reading member), with exactly the result that doing them after every
// single addition would have given.
//
// After each AddRow, as seen by any reader: columns were added up to the number of values
// ("Data1", "Data2", ...); the row was appended (or, while the list keeps itself sorted,
// placed after every row that sorts equal to it); every row is padded with empty cells to
// the longest row; the duplicate check removed each row whose caption equals its
// predecessor's; with ColumnsAutoSize the column widths were measured again.

#include "DuplicateRule.h"
#include "SelectRow.h"

#include <QCollator>
#include <QHash>
#include <QList>

#include <vector>

namespace ravlinc {

class SelectListRows {
public:
    static constexpr int AutomaticWidth = -1;

    SelectListRows();

    // Columns
    QStringList columnCaptions() const;
    // Replaces all columns by one per caption, each with automatic width.
    void setColumnCaptions(const QStringList &captions);
    int columnCount() const;
    // Per column: its width in bytes of text (the longest of header and cells), to be
    // multiplied by the width of "W" in the list's font; AutomaticWidth when never measured.
    QList<int> columnWidthsInBytes() const;
    bool columnsAutoSize() const { return m_columnsAutoSize; }
    void setColumnsAutoSize(bool on);

    // Rows: caption first, then the further columns.
    bool addRow(const QStringList &values);  // false for no values
    int rowCount() const;
    const QStringList &row(int index) const;  // an empty list outside the rows
    QList<QStringList> rows() const;
    void removeRows(QList<int> indexes);      // indexes outside the rows are ignored
    // A row's identity, given when it was added and kept while it stays, so that selection
    // and focus can follow a row that sorting moved; 0 outside the rows.
    quint64 rowId(int index) const;
    int indexOfRowId(quint64 id) const;       // -1 once the row is gone
    void clear();

    // Duplicate check. A mode other than cd_None also makes the list keep itself sorted.
    // Setting the mode does not check the rows already there: the panel calls
    // removeDuplicates() when the list is its visible input.
    TCheckDuplicate checkDuplicate() const { return m_duplicates.mode(); }
    void setCheckDuplicate(TCheckDuplicate mode);
    void removeDuplicates();  // the check, run now over the whole list

    // Sorting
    bool isSorted() const { return m_sorted; }
    void setSorted(bool sorted);  // turning it on sorts the list
    int sortColumn() const { return m_sortColumn; }
    bool sortAscending() const { return m_ascending; }
    // A header click: the current column again reverses the direction, another column
    // becomes the sort column, ascending; then the list is sorted.
    void clickColumn(int column);

    // Deferred work. A reading after every single AddRow costs a pass over the list each
    // time: readers such as a widget's painting should look once the additions are done.
    bool hasPendingRows() const { return !m_pending.empty(); }
    void flush() const;
    // Changes whenever anything a reader can see may have changed.
    quint64 revision() const { return m_revision; }

private:
    struct Column {
        QString caption;
        int widthInBytes = AutomaticWidth;
    };

    void changed() { ++m_revision; }
    void sortNow();
    void padRows() const;
    void measureColumns() const;

    QCollator m_collator;
    DuplicateRule m_duplicates;
    bool m_sorted = false;
    int m_sortColumn = 0;
    bool m_ascending = true;
    bool m_columnsAutoSize = true;
    quint64 m_revision = 0;

    mutable std::vector<Column> m_columns;
    mutable std::vector<SelectRow> m_rows;
    mutable std::vector<SelectRow> m_pending;
    mutable int m_rowWidth = 0;        // cells of the longest row
    mutable bool m_noDuplicates = true; // no neighbours are the same row by the duplicate check
    quint64 m_lastId = 0;
    mutable QHash<quint64, int> m_indexOfId;  // built when asked, for the revision below
    mutable quint64 m_indexRevision = 0;
};

} // namespace ravlinc
