/*
 * Keeps added rows in a pending list and merges them into the visible rows only inside flush,
 * which every reader calls first. flush inserts each pending row into an ordered multiset of
 * indexes, applying the duplicate rule as it goes, then rebuilds, pads and measures.
 * m_noDuplicates records whether neighbours are known to be distinct, so flush checks only a new
 * row's neighbours; every operation that can create untested neighbours resets it.
 */
#include "SelectListRows.h"

#include "SelectRowOrder.h"
#include "TextByteLength.h"

#include <QLocale>

#include <algorithm>
#include <functional>
#include <set>

namespace ravlinc {

namespace {

using RowLess = std::function<bool(size_t, size_t)>;
using RowSequence = std::multiset<size_t, RowLess>;

// Returned by reference for an index outside the rows, so it must outlive every caller.
const QStringList NoRow;

// Keeps the first row of every run of neighbours that are the same row.
void dropAllDuplicates(RowSequence &sequence, const std::vector<SelectRow> &rows, const DuplicateRule &rule)
{
    if (sequence.empty())
        return;
    // Each row is compared with the last one kept, not its direct predecessor, so a run a, a', a''
    // keeps only a.
    auto kept = sequence.begin();
    for (auto it = std::next(kept); it != sequence.end();) {
        if (rule.sameCaption(rows[*kept].cell(0), rows[*it].cell(0)))
            it = sequence.erase(it);
        else
            kept = it++;
    }
}

// A list free of duplicates got one more row: only its neighbours can match it.
void dropDuplicateAround(RowSequence &sequence, RowSequence::iterator added,
                         const std::vector<SelectRow> &rows, const DuplicateRule &rule)
{
    const QString caption = rows[*added].cell(0);
    // When the predecessor matches, the new row goes; when only the successor matches, that
    // successor goes and the new row stays, keeping the first of the run in sort order.
    if (added != sequence.begin() && rule.sameCaption(rows[*std::prev(added)].cell(0), caption)) {
        sequence.erase(added);
        return;
    }
    const auto next = std::next(added);
    if (next != sequence.end() && rule.sameCaption(caption, rows[*next].cell(0)))
        sequence.erase(next);
}

} // namespace

SelectListRows::SelectListRows()
    : m_collator(QLocale())
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

QStringList SelectListRows::columnCaptions() const
{
    QStringList captions;
    for (const Column &column : m_columns)
        captions << column.caption;
    return captions;
}

void SelectListRows::setColumnCaptions(const QStringList &captions)
{
    flush();
    m_columns.clear();
    for (const QString &caption : captions)
        m_columns.push_back({caption, AutomaticWidth});
    changed();
}

int SelectListRows::columnCount() const
{
    return int(m_columns.size());
}

QList<int> SelectListRows::columnWidthsInBytes() const
{
    flush();
    QList<int> widths;
    for (const Column &column : m_columns)
        widths << column.widthInBytes;
    return widths;
}

void SelectListRows::setColumnsAutoSize(bool on)
{
    flush();  // rows added before keep the sizing of their time
    m_columnsAutoSize = on;
}

bool SelectListRows::addRow(const QStringList &values)
{
    if (values.isEmpty())
        return false;
    while (m_columns.size() < size_t(values.size()))
        m_columns.push_back({QStringLiteral("Data%1").arg(m_columns.size() + 1), AutomaticWidth});
    // The padding width restarts only once the list holds no rows at all; otherwise it only grows.
    if (m_rows.empty() && m_pending.empty())
        m_rowWidth = 0;
    m_rowWidth = std::max(m_rowWidth, int(values.size()));
    // Ids start at 1 and only grow, so 0 can mean no row.
    m_pending.push_back({values, ++m_lastId, {}});
    changed();
    return true;
}

int SelectListRows::rowCount() const
{
    flush();
    return int(m_rows.size());
}

const QStringList &SelectListRows::row(int index) const
{
    flush();
    return index >= 0 && size_t(index) < m_rows.size() ? m_rows[index].cells : NoRow;
}

QList<QStringList> SelectListRows::rows() const
{
    flush();
    QList<QStringList> all;
    all.reserve(qsizetype(m_rows.size()));
    for (const SelectRow &row : m_rows)
        all << row.cells;
    return all;
}

quint64 SelectListRows::rowId(int index) const
{
    flush();
    return index >= 0 && size_t(index) < m_rows.size() ? m_rows[index].id : 0;
}

int SelectListRows::indexOfRowId(quint64 id) const
{
    flush();
    // The map is rebuilt when the revision changed since the last build or its size differs from
    // the row count.
    if (m_indexRevision != m_revision || m_indexOfId.size() != qsizetype(m_rows.size())) {
        m_indexOfId.clear();
        for (size_t index = 0; index < m_rows.size(); ++index)
            m_indexOfId.insert(m_rows[index].id, int(index));
        m_indexRevision = m_revision;
    }
    return m_indexOfId.value(id, -1);
}

void SelectListRows::removeRows(QList<int> indexes)
{
    flush();
    // Marking by position first makes repeated or out-of-range indexes harmless and the order of
    // the indexes irrelevant.
    std::vector<bool> doomed(m_rows.size(), false);
    for (int index : indexes)
        if (index >= 0 && size_t(index) < m_rows.size())
            doomed[index] = true;
    const SelectRow *first = m_rows.data();
    const auto removed = std::remove_if(m_rows.begin(), m_rows.end(),
                                        [&](const SelectRow &row) { return doomed[&row - first]; });
    if (removed == m_rows.end())
        return;
    m_rows.erase(removed, m_rows.end());
    m_noDuplicates = m_rows.size() < 2;  // rows that became neighbours were never compared
    changed();
}

void SelectListRows::clear()
{
    m_pending.clear();
    m_rows.clear();
    m_noDuplicates = true;
    changed();
}

void SelectListRows::setCheckDuplicate(TCheckDuplicate mode)
{
    flush();
    // A new mode voids what the earlier rule proved about neighbours, except in lists of fewer
    // than two rows.
    if (mode != m_duplicates.mode())
        m_noDuplicates = m_rows.size() < 2;
    m_duplicates = DuplicateRule(mode);
    // Duplicates are only found between neighbours, so an active rule needs the list sorted.
    if (m_duplicates.isActive())
        setSorted(true);
    changed();
}

void SelectListRows::removeDuplicates()
{
    flush();
    if (!m_duplicates.isActive())
        return;
    const DuplicateRule &rule = m_duplicates;
    auto same = [&rule](const SelectRow &a, const SelectRow &b) { return rule.sameCaption(a.cell(0), b.cell(0)); };
    // std::unique keeps the first of each run of equal captions in the current order.
    m_rows.erase(std::unique(m_rows.begin(), m_rows.end(), same), m_rows.end());
    m_noDuplicates = true;
    changed();
}

void SelectListRows::setSorted(bool sorted)
{
    flush();
    // Only the switch from unsorted to sorted sorts; turning sorting off keeps the current order.
    const bool turnedOn = sorted && !m_sorted;
    m_sorted = sorted;
    if (turnedOn)
        sortNow();
}

void SelectListRows::clickColumn(int column)
{
    flush();
    if (column == m_sortColumn) {
        m_ascending = !m_ascending;
    } else {
        // A negative column sorts by the caption, column 0.
        m_sortColumn = std::max(0, column);
        m_ascending = true;
    }
    sortNow();
}

void SelectListRows::sortNow()
{
    const SelectRowOrder order(m_collator, m_sortColumn, m_ascending);
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [&order](const SelectRow &a, const SelectRow &b) { return order.lessThan(a, b); });
    // Sorting puts rows beside new neighbours, so the flag survives only for lists of under two
    // rows.
    m_noDuplicates = m_rows.size() < 2 && m_noDuplicates;
    changed();
}

void SelectListRows::flush() const
{
    if (m_pending.empty())
        return;
    // Moving out of the mutable member lets this const reader rebuild the rows.
    std::vector<SelectRow> all = std::move(m_rows);
    const size_t existing = all.size();
    std::move(m_pending.begin(), m_pending.end(), std::back_inserter(all));
    m_pending.clear();

    const SelectRowOrder order(m_collator, m_sortColumn, m_ascending);
    // Unsorted, indexes order by number, so new rows append; sorted, they follow the sort column
    // and direction through the collator.
    RowLess less = m_sorted ? RowLess([&](size_t a, size_t b) { return order.lessThan(all[a], all[b]); })
                            : RowLess(std::less<size_t>());
    RowSequence sequence(less);
    // Existing rows are already in order, so each is hinted at the end.
    for (size_t i = 0; i < existing; ++i)
        sequence.insert(sequence.end(), i);
    for (size_t i = existing; i < all.size(); ++i) {
        // An equal row goes after the rows already there, as a stable sort would put it.
        const auto inserted = sequence.insert(i);
        if (!m_duplicates.isActive())
            continue;
        if (m_noDuplicates)
            dropDuplicateAround(sequence, inserted, all, m_duplicates);
        else
            dropAllDuplicates(sequence, all, m_duplicates);
        m_noDuplicates = true;
    }
    m_rows.clear();
    m_rows.reserve(sequence.size());
    for (size_t index : sequence)
        m_rows.push_back(std::move(all[index]));
    // Padding covers all rows, because a longer new row widens every earlier one.
    padRows();
    if (m_columnsAutoSize)
        measureColumns();
}

void SelectListRows::padRows() const
{
    for (SelectRow &row : m_rows)
        while (row.cells.size() < m_rowWidth)
            row.cells << QString();
}

void SelectListRows::measureColumns() const
{
    for (size_t column = 0; column < m_columns.size(); ++column) {
        // A column is at least as wide as its caption; cells are measured as textByteLength counts
        // them.
        int widest = textByteLength(m_columns[column].caption);
        for (const SelectRow &row : m_rows)
            widest = std::max(widest, textByteLength(row.cell(int(column))));
        m_columns[column].widthInBytes = widest;
    }
}

} // namespace ravlinc
