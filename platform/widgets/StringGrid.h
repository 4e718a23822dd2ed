#pragma once
// TStringGrid: a draw grid whose cells hold texts, Cells[col, row].

#include "platform/widgets/DrawGrid.h"

namespace ravlinc {

class TStringGrid : public TDrawGrid {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TStringGrid(TComponent *owner = nullptr) : TDrawGrid(owner) {}

    // Empty outside the grid.
    QString Cells(int col, int row) const { return cellText(col, row); }
    void SetCells(int col, int row, const QString &text) { setCellText(col, row, text); }
};

} // namespace ravlinc
