#pragma once
// TListView: items with sub-items in four view styles (icon, small icon, list, report), columns
// with alignment, image lists, selection and the focused item, in-place caption editing with
// OnEdited, sorting (by caption, or by OnCompare; automatic as SortType says), and repaint
// suspension between BeginUpdate and EndUpdate.
//
// The items live in the list view's own model, or, for a list that keeps its rows elsewhere,
// in a model over those rows (given at construction): then the items are read where they live, a
// TListItem is made only for a row someone asks for, and the rows are that model's to change.
// The report page and the icon/list page share one selection; a page is made when its style is
// first shown (or its view asked for), so that a list never shown, or shown in one style only,
// builds no page, or one.

#include "platform/widgets/Control.h"
#include "platform/widgets/ListItems.h"

#include <QStackedWidget>

#include <memory>

class QAbstractItemModel;
class QAbstractItemView;
class QItemSelectionModel;
class QListView;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace ravlinc {

class TImageList;

// Published enumerations: their keys are the value names resources and language files use.
namespace ListViewTypes {
Q_NAMESPACE

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
Q_ENUM_NS(TViewStyle)
// When the items sort themselves: never, when Data changes, when a caption changes, both.
enum TSortType { stNone, stData, stText, stBoth };
Q_ENUM_NS(TSortType)

} // namespace ListViewTypes
using namespace ListViewTypes;

class TListView : public QStackedWidget, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TListView(TComponent *owner = nullptr);
    ~TListView() override;

    int ViewStyle() const { return m_viewStyle; }
    void SetViewStyle(int style);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);
    bool MultiSelect() const { return m_multiSelect; }
    void SetMultiSelect(bool multi);
    bool RowSelect() const { return m_rowSelect; }
    void SetRowSelect(bool rowSelect);
    // Shown only in the report style.
    bool ShowColumnHeaders() const { return m_viewStyle == vsReport && m_showColumnHeaders; }
    void SetShowColumnHeaders(bool show);
    TImageList *LargeImages() const { return m_largeImages; }
    void SetLargeImages(TImageList *images);
    TImageList *SmallImages() const { return m_smallImages; }
    void SetSmallImages(TImageList *images);

    // Columns.
    int ColumnCount() const;
    TListColumn *Column(int index) const;
    TListColumn *AddColumn(const QString &caption, int width = 50, int alignment = taLeftJustify);

    // Items.
    int ItemCount() const { return int(m_items.size()); }
    TListItem *Item(int index) const;
    // Nothing while the rows live elsewhere.
    TListItem *AddItem(const QString &caption = {});
    void DeleteItem(int index);
    void ClearItems();
    void BeginUpdate();
    void EndUpdate();
    // The first selected item, and the item with the focus rectangle.
    TListItem *Selected() const;
    TListItem *ItemFocused() const;
    void SetItemFocused(TListItem *item);
    // Sorts the items by OnCompare when assigned, else by caption in the locale's order
    // without regard to case; items that compare equal keep their order. OnCompare gets the
    // two items' places before the sort in index and row, and answers in action: below, at or
    // above 0 as the first sorts before, with or after the second.
    void AlphaSort();
    int SortType() const { return m_sortType; }
    // Any type but stNone sorts at once.
    void SetSortType(int type);

    // Used by columns and items. The own model; none while the rows live elsewhere.
    QStandardItemModel *model() const { return m_model; }
    // The model the views show: the own one, or the rows shown from elsewhere.
    QAbstractItemModel *shownModel() const { return m_shown; }
    QModelIndex cellIndex(const TListItem *item, int column) const;
    int indexOf(const TListItem *item) const;
    void refreshItem(const TListItem *item);
    void refreshRow(int row);
    void editItem(const TListItem *item);
    // A caption set from code: no OnEdited.
    void setCaption(const TListItem *item, const QString &caption);
    void setSubItems(const TListItem *item, const QStringList &texts);
    // An item's Data changed.
    void itemDataChanged();
    // Made when first asked for: a list view whose pages are never made needs none.
    QItemSelectionModel *selectionModel() const;
    // Makes the current style's page if it is not there yet.
    QAbstractItemView *currentView() const;

    void Notification(TComponent *removed) override;

protected:
    TColor defaultColor() const override { return colors::clWindow; }
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    void showEvent(QShowEvent *event) override;
    // Shows rows that live in `rows` (which it adopts) instead of the own items, in `style` from
    // the start; the list view keeps up with its resets, insertions and removals.
    TListView(TComponent *owner, QAbstractItemModel *rows, TViewStyle style);

private:
    void showStyle();
    QTreeView *reportView();
    QListView *iconView();
    void setUpView(QAbstractItemView *view);
    void applyColumnWidths();
    void followRows();
    bool ownsRows() const;
    void adoptSelection(QItemSelectionModel *selection);
    void watchSelection();
    void rowsChanged();
    void captionEdited(QStandardItem *cell);
    void refreshAll();
    void applyIconSizes();
    void sortWhen(int sortTypeBit);

    QStandardItemModel *m_model;
    QAbstractItemModel *m_shown;
    mutable QItemSelectionModel *m_selection = nullptr;
    QTreeView *m_report = nullptr;
    QListView *m_icons = nullptr;
    // While the rows live elsewhere: made when first asked for, dropped when the rows change.
    mutable std::vector<std::unique_ptr<TListItem>> m_items;
    std::vector<std::unique_ptr<TListColumn>> m_columns;
    TImageList *m_largeImages = nullptr;
    TImageList *m_smallImages = nullptr;
    int m_viewStyle = vsIcon;
    int m_sortType = stNone;
    bool m_readOnly = false;
    bool m_multiSelect = false;
    // A tree view selects whole rows unless told otherwise.
    bool m_rowSelect = true;
    bool m_showColumnHeaders = true;
    int m_updating = 0;
    bool m_refreshing = false;
};

} // namespace ravlinc
