#pragma once
// The model a selection panel's list view shows: it reads the panel's rows where they live
// (SelectListRows), so bringing the view up to date is one reset, not a copy of every row.
// Its columns and their header data belong to the list view's columns.

#include "SelectListRows.h"

#include <QAbstractTableModel>

#include <vector>

namespace ravlinc {

class SelectPanelListViewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    SelectPanelListViewModel(const SelectListRows &rows, QObject *parent);

    // Shows the rows as they are now.
    void refresh();
    // A row's identity as shown since the last refresh; 0 outside them.
    quint64 shownRowId(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role) override;
    bool insertColumns(int column, int count, const QModelIndex &parent = {}) override;

private:
    const SelectListRows &m_rows;
    std::vector<quint64> m_shownIds;
    std::vector<QHash<int, QVariant>> m_headers;
};

} // namespace ravlinc
