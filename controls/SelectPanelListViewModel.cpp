/*
 * A read-only table model over a SelectListRows it refers to but does not own. refresh takes a
 * snapshot of the row ids, which sets the row count and maps view rows to ids. Cell text is read
 * live from the rows by position. Columns exist only as entries in m_headers, added through
 * insertColumns. Each entry is a role-to-value map that setHeaderData fills.
 */
#include "SelectPanelListViewModel.h"

namespace ravlinc {

namespace {

// The header keeps a caption under one role, whichever of the two it was given as.
int headerRole(int role)
{
    // EditRole is stored as DisplayRole, so a caption set under either role reads back under both.
    return role == Qt::EditRole ? Qt::DisplayRole : role;
}

} // namespace

SelectPanelListViewModel::SelectPanelListViewModel(const SelectListRows &rows, QObject *parent)
    : QAbstractTableModel(parent), m_rows(rows)
{
}

void SelectPanelListViewModel::refresh()
{
    // The row count changes only here, through a full reset rather than row-level signals.
    beginResetModel();
    const int count = m_rows.rowCount();
    m_shownIds.resize(size_t(count));
    for (int row = 0; row < count; ++row)
        m_shownIds[size_t(row)] = m_rows.rowId(row);
    endResetModel();
}

quint64 SelectPanelListViewModel::shownRowId(int row) const
{
    // Out-of-range rows give id 0.
    return row >= 0 && size_t(row) < m_shownIds.size() ? m_shownIds[size_t(row)] : 0;
}

int SelectPanelListViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shownIds.size());
}

int SelectPanelListViewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant SelectPanelListViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // QStringList::value gives an empty string for a column the row lacks.
        return m_rows.row(index.row()).value(index.column());
    case Qt::UserRole:
        // Every row has every column: the rows are padded to the longest.
        return index.column() < m_rows.row(index.row()).size();
    case Qt::TextAlignmentRole:
        // A cell takes its alignment from its column's header.
        return headerData(index.column(), Qt::Horizontal, role);
    default:
        return {};
    }
}

Qt::ItemFlags SelectPanelListViewModel::flags(const QModelIndex &index) const
{
    // Cells can be selected but never edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QVariant SelectPanelListViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || size_t(section) >= m_headers.size())
        return {};
    return m_headers[size_t(section)].value(headerRole(role));
}

bool SelectPanelListViewModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || size_t(section) >= m_headers.size())
        return false;
    // Replaces any earlier value for that role and signals the change for that one section.
    m_headers[size_t(section)].insert(headerRole(role), value);
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool SelectPanelListViewModel::insertColumns(int column, int count, const QModelIndex &parent)
{
    // column may equal the current count, which appends. A count below 1 is rejected.
    if (parent.isValid() || column < 0 || size_t(column) > m_headers.size() || count < 1)
        return false;
    beginInsertColumns(parent, column, column + count - 1);
    // New columns start with empty role maps, so their headers return no data until set.
    m_headers.insert(m_headers.begin() + column, size_t(count), {});
    endInsertColumns();
    return true;
}

} // namespace ravlinc
