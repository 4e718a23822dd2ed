/*
 * Builds a grid on QTableWidget whose leading rows and columns are fixed: painted in the
 * button-face colour, read-only and not selectable. Count setters give every row or column the
 * default size and then restyle the fixed cells. Option bits map onto grid lines, selection
 * behaviour and editing. currentChanged asks OnSelectCell before the current cell may move and
 * puts it back when the move is refused.
 */
#include "platform/widgets/DrawGrid.h"

#include <QHeaderView>
#include <QScopedValueRollback>

namespace ravlinc {

const ClassInfo &TDrawGrid::staticClassInfo()
{
    // An intermediate class entry, so TDrawGrid's class chain names TCustomGrid between it and the
    // custom-control info.
    static const ClassInfo custom(QStringLiteral("TCustomGrid"), &TControl::customControlInfo());
    static const ClassInfo info(
        QStringLiteral("TDrawGrid"), &custom,
        {prop::integer(QStringLiteral("ColCount"), &TDrawGrid::ColCount, &TDrawGrid::SetColCount),
         TControl::colorProperty(),
         prop::integer(QStringLiteral("DefaultColWidth"), &TDrawGrid::DefaultColWidth, &TDrawGrid::SetDefaultColWidth),
         prop::integer(QStringLiteral("DefaultRowHeight"), &TDrawGrid::DefaultRowHeight, &TDrawGrid::SetDefaultRowHeight),
         prop::integer(QStringLiteral("FixedCols"), &TDrawGrid::FixedCols, &TDrawGrid::SetFixedCols),
         prop::integer(QStringLiteral("FixedRows"), &TDrawGrid::FixedRows, &TDrawGrid::SetFixedRows),
         TControl::fontProperty(),
         prop::set<TGridOption>(QStringLiteral("Options"), &TDrawGrid::Options, &TDrawGrid::SetOptions),
         TControl::parentFontProperty(),
         prop::integer(QStringLiteral("RowCount"), &TDrawGrid::RowCount, &TDrawGrid::SetRowCount),
         prop::event(QStringLiteral("OnDblClick")), prop::event(QStringLiteral("OnSelectCell"))});
    return info;
}

TDrawGrid::TDrawGrid(TComponent *owner) : TControl(owner)
{
    initControl(true);
    // Both headers are hidden because fixed rows and columns take their place inside the grid.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    resize(320, 120);
    // Five by five with the default one fixed row and one fixed column leaves a four by four body.
    SetColCount(5);
    SetRowCount(5);
    connect(this, &QTableWidget::cellDoubleClicked, this, [this] { fire(u"OnDblClick"); });
}

void TDrawGrid::SetColCount(int count)
{
    // At least one column is kept; every column, old or new, is reset to the default width,
    // replacing widths set through SetColWidths.
    setColumnCount(qMax(1, count));
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, m_defaultColWidth);
    styleFixedCells();
}

void TDrawGrid::SetRowCount(int count)
{
    setRowCount(qMax(1, count));
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, m_defaultRowHeight);
    styleFixedCells();
}

void TDrawGrid::SetFixedCols(int count)
{
    // Clamped so at least one column stays unfixed: with 5 columns, SetFixedCols(9) stores 4 and
    // SetFixedCols(-1) stores 0.
    m_fixedCols = qBound(0, count, columnCount() - 1);
    styleFixedCells();
}

void TDrawGrid::SetFixedRows(int count)
{
    m_fixedRows = qBound(0, count, rowCount() - 1);
    styleFixedCells();
}

void TDrawGrid::SetDefaultColWidth(int width)
{
    m_defaultColWidth = width;
    // Reapplying the current count carries the new width to every column.
    SetColCount(columnCount());
}

void TDrawGrid::SetDefaultRowHeight(int height)
{
    m_defaultRowHeight = height;
    SetRowCount(rowCount());
}

void TDrawGrid::SetOptions(int options)
{
    m_options = options;
    // Lines are shown when either bit is set; Qt draws both directions together, so goVertLine
    // alone also shows horizontal lines.
    setShowGrid(options & ((1 << goVertLine) | (1 << goHorzLine)));
    // For example, options containing 1 << goRowSelect select whole rows instead of single cells.
    setSelectionBehavior(options & (1 << goRowSelect) ? SelectRows : SelectItems);
    setEditTriggers(options & (1 << goEditing) ? AllEditTriggers : NoEditTriggers);
}

QString TDrawGrid::cellText(int col, int row) const
{
    // QTableWidget takes (row, column) while these helpers take (col, row), the same order as Col
    // and Row.
    const QTableWidgetItem *cell = item(row, col);
    return cell ? cell->text() : QString();
}

void TDrawGrid::setCellText(int col, int row, const QString &text)
{
    // A cell outside the grid is ignored rather than making the grid grow.
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return;
    QTableWidgetItem *cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
    }
    cell->setText(text);
    // Restyling keeps a cell in the fixed area in the fixed colour with its read-only flags.
    styleFixedCells();
}

void TDrawGrid::styleFixedCells()
{
    const QBrush fixed(colors::toQColor(colors::clBtnFace));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            // Cells outside the fixed rows and columns keep whatever look and flags they have.
            if (r >= m_fixedRows && c >= m_fixedCols)
                continue;
            QTableWidgetItem *cell = item(r, c);
            if (!cell) {
                cell = new QTableWidgetItem;
                setItem(r, c, cell);
            }
            cell->setBackground(fixed);
            // Enabled only, without selectable or editable flags, so clicking does not select the
            // cell and no editor opens.
            cell->setFlags(Qt::ItemIsEnabled);
        }
}

void TDrawGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // m_selecting is set while this method moves back to the previous cell, so that move does not
    // ask OnSelectCell again.
    if (m_selecting || !current.isValid())
        return QTableWidget::currentChanged(current, previous);
    EventArgs args;
    args.col = current.column();
    args.row = current.row();
    fire(u"OnSelectCell", args);
    const bool fixedCell = current.row() < m_fixedRows || current.column() < m_fixedCols;
    // A move into a fixed cell is refused even when the handler allows it; with no valid previous
    // cell, as on the first current cell, the move goes through.
    if ((!args.allow || fixedCell) && previous.isValid()) {
        // The rollback clears m_selecting again when the scope ends, including on the early
        // return.
        QScopedValueRollback guard(m_selecting, true);
        // setCurrentIndex re-enters currentChanged, which sees m_selecting and hands straight to
        // the base class.
        setCurrentIndex(previous);
        return;
    }
    QTableWidget::currentChanged(current, previous);
}

bool TDrawGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // A fixed cell never opens an editor, whatever the edit triggers are.
    if (index.row() < m_fixedRows || index.column() < m_fixedCols)
        return false;
    return QTableWidget::edit(index, trigger, event);
}

} // namespace ravlinc
