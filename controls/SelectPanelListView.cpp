/*
 * Keeps the list's rows in a SelectListRows and shows them through a SelectPanelListViewModel that
 * reads them. Every change goes to m_rows first, and then scheduleSync posts a zero-delay timer.
 * synchronize compares the rows' revision with the one last shown. When they differ, it flushes
 * the rows, updates columns and widths, resets the model and restores the selection by row id.
 * DeleteSelected synchronizes first, so the selection it reads matches the current rows.
 */
#include "SelectPanelListView.h"

#include "SelectPanelListViewModel.h"

#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QTimer>

namespace ravlinc {

const ClassInfo &TMirelListView::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TMirelListView"), &TListView::staticClassInfo(),
                                {prop::boolean(QStringLiteral("ColumnsAutoSize"), &TMirelListView::ColumnsAutoSize,
                                               &TMirelListView::SetColumnsAutoSize)});
    return info;
}

TMirelListView::TMirelListView(TComponent *owner) : TMirelListView(owner, std::make_unique<SelectListRows>()) {}

// The model is built on *rows before m_rows takes ownership. Moving the unique_ptr keeps the
// object at the same address, so the model's reference stays valid.
TMirelListView::TMirelListView(TComponent *owner, std::unique_ptr<SelectListRows> rows)
    : TListView(owner, new SelectPanelListViewModel(*rows, nullptr), vsReport), m_rows(std::move(rows)),
      m_shownRows(static_cast<SelectPanelListViewModel *>(shownModel()))
{
    SetMultiSelect(true);
    SetRowSelect(true);
    SetReadOnly(true);
    SetShowColumnHeaders(false);
    setCursor(Qt::PointingHandCursor);
    // A column click changes the rows, and the view shows the result at the next sync.
    setEventHandler(u"OnColumnClick", Event([this](QObject *, EventArgs &args) {
                        m_rows->clickColumn(args.index);
                        scheduleSync();
                    }));
}

bool TMirelListView::AddRow(const QStringList &values)
{
    const bool added = m_rows->addRow(values);
    scheduleSync();
    return added;
}

void TMirelListView::SetColumnsAutoSize(bool on)
{
    m_rows->setColumnsAutoSize(on);
    scheduleSync();
}

void TMirelListView::DeleteSelected()
{
    synchronize();
    QList<int> doomed;
    for (quint64 id : selectedRowIds())
        doomed << m_rows->indexOfRowId(id);
    m_rows->removeRows(doomed);
    scheduleSync();
}

void TMirelListView::Clear()
{
    m_rows->clear();
    scheduleSync();
}

void TMirelListView::scheduleSync()
{
    // Many changes before the event loop runs share one posted timer. Because synchronize clears
    // the flag, a direct call lets the next change post again.
    if (m_syncPosted)
        return;
    m_syncPosted = true;
    QTimer::singleShot(0, this, [this] { synchronize(); });
}

void TMirelListView::synchronize()
{
    m_syncPosted = false;
    // m_shownRevision starts at 0, so an unchanged revision means there is nothing to redraw.
    if (m_rows->revision() == m_shownRevision)
        return;
    // The selection is read before the reset, which clears it. It is then restored by id, so moved
    // rows stay selected and deleted rows drop out.
    const QList<quint64> selected = selectedRowIds();
    m_rows->flush();
    BeginUpdate();
    syncColumns();
    m_shownRows->refresh();
    selectRows(selected);
    EndUpdate();
    m_shownRevision = m_rows->revision();
}

void TMirelListView::syncColumns()
{
    const QStringList captions = m_rows->columnCaptions();
    // Columns are only ever added. Surplus columns are given width 0 below instead of being
    // removed.
    while (ColumnCount() < captions.size())
        AddColumn(QString());
    const QList<int> widths = m_rows->columnWidthsInBytes();
    // Widths are kept as character counts and converted at the width of 'W'. Example: 10 at 8
    // pixels gives 80.
    const int letter = QFontMetrics(font()).horizontalAdvance(QLatin1Char('W'));
    for (int i = 0; i < ColumnCount(); ++i) {
        TListColumn *column = Column(i);
        column->SetCaption(captions.value(i));
        const int bytes = widths.value(i, 0);
        if (i >= captions.size())
            column->SetWidth(0);
        else if (bytes != SelectListRows::AutomaticWidth)
            column->SetWidth(bytes * letter);
    }
}

QList<quint64> TMirelListView::selectedRowIds() const
{
    QList<quint64> ids;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        ids << m_shownRows->shownRowId(index.row());
    return ids;
}

void TMirelListView::selectRows(const QList<quint64> &ids)
{
    QItemSelection selection;
    for (quint64 id : ids)
        if (const QModelIndex row = m_shownRows->index(m_rows->indexOfRowId(id), 0); row.isValid())
            selection.select(row, row);
    selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace ravlinc
