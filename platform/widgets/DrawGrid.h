#pragma once
// TDrawGrid: a grid of cells with fixed rows and columns (part of the grid, as the original has
// them), the current cell (Col, Row), OnSelectCell that can refuse a move, and OnDrawCell.

#include "platform/widgets/Control.h"

#include <QTableWidget>

namespace ravlinc {

// Published enumerations: their keys are the value names resources and language files use.
namespace DrawGridTypes {
Q_NAMESPACE

enum TGridOption { goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goDrawFocusSelected,
                   goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs, goRowSelect,
                   goAlwaysShowEditor, goThumbTracking };
Q_ENUM_NS(TGridOption)

} // namespace DrawGridTypes
using namespace DrawGridTypes;

class TDrawGrid : public QTableWidget, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TDrawGrid(TComponent *owner = nullptr);

    int ColCount() const { return columnCount(); }
    void SetColCount(int count);
    int RowCount() const { return rowCount(); }
    void SetRowCount(int count);
    int FixedCols() const { return m_fixedCols; }
    void SetFixedCols(int count);
    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int count);
    int DefaultColWidth() const { return m_defaultColWidth; }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void SetDefaultRowHeight(int height);
    int ColWidths(int col) const { return columnWidth(col); }
    void SetColWidths(int col, int width) { setColumnWidth(col, width); }
    int Col() const { return currentColumn(); }
    void SetCol(int col) { setCurrentCell(currentRow(), col); }
    int Row() const { return currentRow(); }
    void SetRow(int row) { setCurrentCell(row, currentColumn()); }
    int Options() const { return m_options; }
    void SetOptions(int options);

protected:
    QString cellText(int col, int row) const;
    void setCellText(int col, int row, const QString &text);
    TColor defaultColor() const override { return colors::clWindow; }
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;

private:
    void styleFixedCells();
    bool m_selecting = false;
    int m_fixedCols = 1;
    int m_fixedRows = 1;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
    int m_options = (1 << goFixedVertLine) | (1 << goFixedHorzLine) | (1 << goVertLine) | (1 << goHorzLine)
                  | (1 << goRangeSelect);
};

} // namespace ravlinc
