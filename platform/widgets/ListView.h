#pragma once
// TListView: items with sub-items in four view styles (icon, small icon, list, report), columns
// with alignment, image lists, selection and the focused item, in-place caption editing with
// OnEdited, sorting by caption, and repaint suspension between BeginUpdate and EndUpdate.

#include "platform/widgets/Control.h"
#include "platform/widgets/ListItems.h"

#include <QStackedWidget>

#include <memory>

class QAbstractItemView;
class QListView;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace ravlinc {

class TImageList;

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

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
    bool MultiSelect() const;
    void SetMultiSelect(bool multi);
    bool RowSelect() const;
    void SetRowSelect(bool rowSelect);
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
    TListItem *AddItem(const QString &caption = {});
    void DeleteItem(int index);
    void ClearItems();
    void BeginUpdate();
    void EndUpdate();
    // The first selected item, and the item with the focus rectangle.
    TListItem *Selected() const;
    TListItem *ItemFocused() const;
    void SetItemFocused(TListItem *item);
    // Sorts the items by caption, in the locale's order without regard to case.
    void AlphaSort();

    // Used by columns and items.
    QStandardItemModel *model() const { return m_model; }
    QStandardItem *cell(const TListItem *item, int column) const;
    int indexOf(const TListItem *item) const;
    void refreshItem(const TListItem *item);
    void refreshRow(int row);
    void editItem(const TListItem *item);
    // A caption set from code: no OnEdited.
    void setCaption(const TListItem *item, const QString &caption);
    QAbstractItemView *currentView() const;

    void Notification(TComponent *removed) override;

protected:
    TColor defaultColor() const override { return colors::clWindow; }
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }

private:
    void captionEdited(QStandardItem *cell);
    void refreshAll();

    QStandardItemModel *m_model;
    QTreeView *m_report;
    QListView *m_icons;
    std::vector<std::unique_ptr<TListItem>> m_items;
    std::vector<std::unique_ptr<TListColumn>> m_columns;
    TImageList *m_largeImages = nullptr;
    TImageList *m_smallImages = nullptr;
    int m_viewStyle = vsIcon;
    bool m_readOnly = false;
    int m_updating = 0;
    bool m_refreshing = false;
};

} // namespace ravlinc
