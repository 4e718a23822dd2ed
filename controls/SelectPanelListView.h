#pragma once
// TMirelListView: the selection panel's list. Its rows live in SelectListRows and the view
// reads them there; the view is brought up to date once the event loop comes round (or when
// asked), so that adding many rows one by one costs one refresh instead of one per row.

#include "SelectListRows.h"

#include "platform/widgets/ListView.h"

#include <memory>

namespace ravlinc {

class SelectPanelListViewModel;

class TMirelListView : public TListView {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TMirelListView(TComponent *owner = nullptr);

    SelectListRows &rows() { return *m_rows; }
    const SelectListRows &rows() const { return *m_rows; }

    // Caption first, then the further columns; false for no values.
    bool AddRow(const QStringList &values);
    bool ColumnsAutoSize() const { return m_rows->columnsAutoSize(); }
    void SetColumnsAutoSize(bool on);
    // Deletes the selected rows.
    void DeleteSelected();
    void Clear();
    // Brings the widget's items, columns and widths up to date now.
    void synchronize();

private:
    // The rows come first: the views show them from their construction on.
    TMirelListView(TComponent *owner, std::unique_ptr<SelectListRows> rows);
    void scheduleSync();
    void syncColumns();
    QList<quint64> selectedRowIds() const;
    void selectRows(const QList<quint64> &ids);

    std::unique_ptr<SelectListRows> m_rows;
    SelectPanelListViewModel *m_shownRows;
    quint64 m_shownRevision = 0;
    bool m_syncPosted = false;
};

} // namespace ravlinc
