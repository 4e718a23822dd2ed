/*
 * Implements TListView as a stacked widget whose pages are made only when needed. A QTreeView
 * serves the report style; a QListView serves the icon, small-icon and list styles. Both pages
 * show the same model, m_shown, and share one selection model. That model is either the list's own
 * QStandardItemModel, whose rows are added, styled and sorted here, or a given model, shown as it
 * is. m_items runs parallel to the rows: slot i is the TListItem of row i, and an item finds its
 * row by its slot. m_refreshing is set while code changes cells, so that only user edits fire
 * OnEdited.
 */
#include "platform/widgets/ListView.h"

#include "platform/widgets/ImageList.h"

#include <QCollator>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLayout>
#include <QListView>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>
#include <numeric>

namespace ravlinc {

const ClassInfo &TListView::staticClassInfo()
{
    static const ClassInfo custom(QStringLiteral("TCustomListView"), &TControl::winControlInfo());
    static const ClassInfo info(
        QStringLiteral("TListView"), &custom,
        {TControl::colorProperty(), TControl::fontProperty(),
         prop::member(QStringLiteral("LargeImages"), PropertyKind::Object, &TListView::LargeImages,
                      &TListView::SetLargeImages),
         prop::boolean(QStringLiteral("MultiSelect"), &TListView::MultiSelect, &TListView::SetMultiSelect),
         TControl::parentFontProperty(),
         prop::boolean(QStringLiteral("ReadOnly"), &TListView::ReadOnly, &TListView::SetReadOnly),
         prop::boolean(QStringLiteral("RowSelect"), &TListView::RowSelect, &TListView::SetRowSelect),
         prop::member(QStringLiteral("SmallImages"), PropertyKind::Object, &TListView::SmallImages,
                      &TListView::SetSmallImages),
         prop::enumeration<TSortType>(QStringLiteral("SortType"), &TListView::SortType, &TListView::SetSortType),
         prop::enumeration<TViewStyle>(QStringLiteral("ViewStyle"), &TListView::ViewStyle, &TListView::SetViewStyle),
         prop::event(QStringLiteral("OnColumnClick")), prop::event(QStringLiteral("OnCompare")),
         prop::event(QStringLiteral("OnDblClick")), prop::event(QStringLiteral("OnEdited")),
         prop::event(QStringLiteral("OnSelectItem"))});
    return info;
}

// By default the list uses its own model and the icon style.
TListView::TListView(TComponent *owner) : TListView(owner, nullptr, vsIcon) {}

// m_model exists only when no rows are given; m_shown is whichever model is shown.
TListView::TListView(TComponent *owner, QAbstractItemModel *rows, TViewStyle style)
    : TControl(owner), m_model(rows ? nullptr : new QStandardItemModel(this)), m_shown(rows ? rows : m_model)
{
    initControl(true);
    resize(250, 150);
    // The given model becomes a child of the list and is deleted with it.
    m_shown->setParent(this);
    if (ownsRows()) {
        // One column to hold the captions.
        m_model->setColumnCount(1);
        // itemChanged catches in-place edits of captions.
        connect(m_model, &QStandardItemModel::itemChanged, this, &TListView::captionEdited);
    } else {
        // With given rows, m_items is sized to them and cleared on every reset.
        followRows();
    }
    // Before the list is shown, no page is made unless the list is visible.
    SetViewStyle(style);
}

QTreeView *TListView::reportView()
{
    if (m_report)
        return m_report;
    // The report page is made the first time it is needed.
    m_report = new QTreeView;
    setUpView(m_report);
    m_report->setRootIsDecorated(false);
    m_report->setUniformRowHeights(true);
    // Takes the current settings, because the setters change only pages that already exist.
    m_report->setSelectionBehavior(m_rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    m_report->setHeaderHidden(!m_showColumnHeaders);
    // A click on the header fires OnColumnClick with the column's number.
    connect(m_report->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        EventArgs args;
        args.index = column;
        fire(u"OnColumnClick", args);
    });
    // Widths of columns added before the page existed are applied now.
    applyColumnWidths();
    return m_report;
}

QListView *TListView::iconView()
{
    if (!m_icons) {
        m_icons = new QListView;
        setUpView(m_icons);
        m_icons->setWrapping(true);
        m_icons->setResizeMode(QListView::Adjust);
    }
    return m_icons;
}

void TListView::setUpView(QAbstractItemView *view)
{
    view->setModel(m_shown);
    // The pages share one selection: the first page made before anyone asked for it lends its
    // own, the others drop theirs for it.
    QItemSelectionModel *own = view->selectionModel();
    if (m_selection) {
        view->setSelectionModel(m_selection);
        // setSelectionModel leaves the replaced model alive, so it is deleted here.
        delete own;
    } else {
        adoptSelection(own);
    }
    view->setSelectionMode(m_multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    view->setFocusPolicy(Qt::StrongFocus);
    // Editing starts from the edit key or a click on a selected item. Which cells can be edited is
    // set by refreshRow.
    view->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // Both pages fire the same list events.
    connect(view, &QAbstractItemView::doubleClicked, this, [this] { fire(u"OnDblClick"); });
    connect(view, &QAbstractItemView::clicked, this, [this] { fire(u"OnClick"); });
    addWidget(view);
}

TListView::~TListView() = default;

QItemSelectionModel *TListView::selectionModel() const
{
    // When the selection is asked for before any page exists, one is made over m_shown, and the
    // pages made later take it.
    if (!m_selection)
        const_cast<TListView *>(this)->adoptSelection(new QItemSelectionModel(m_shown));
    return m_selection;
}

void TListView::adoptSelection(QItemSelectionModel *selection)
{
    m_selection = selection;
    // Owned by the list, not by the page that lent it.
    m_selection->setParent(this);
    watchSelection();
}

void TListView::watchSelection()
{
    connect(m_selection, &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected, const QItemSelection &deselected) {
                // Only column-0 indexes count, so each row fires once, with allow true for
                // selected and false for deselected. Example: selecting row 2 while row 0 loses
                // its selection fires two events. A cell selected alone in another column fires
                // nothing.
                for (const auto &[range, state] : {std::pair{selected, true}, std::pair{deselected, false}})
                    for (const QModelIndex &index : range.indexes())
                        if (index.column() == 0) {
                            EventArgs args;
                            args.index = index.row();
                            args.allow = state;
                            fire(u"OnSelectItem", args);
                        }
            });
}

void TListView::followRows()
{
    // Any reset, reorder, insert or remove in the given model drops the item wrappers.
    connect(m_shown, &QAbstractItemModel::modelReset, this, &TListView::rowsChanged);
    connect(m_shown, &QAbstractItemModel::layoutChanged, this, &TListView::rowsChanged);
    connect(m_shown, &QAbstractItemModel::rowsInserted, this, &TListView::rowsChanged);
    connect(m_shown, &QAbstractItemModel::rowsRemoved, this, &TListView::rowsChanged);
    rowsChanged();
}

bool TListView::ownsRows() const
{
    return m_model != nullptr;
}

void TListView::rowsChanged()
{
    // The items made so far may stand for other rows now.
    m_items.clear();
    // One empty slot per row; Item fills a slot when it is asked for.
    m_items.resize(size_t(m_shown->rowCount()));
}

void TListView::SetViewStyle(int style)
{
    m_viewStyle = style;
    // A list not shown yet and without pages makes its page when it is shown.
    if (m_report || m_icons || isVisible())
        showStyle();
    refreshAll();
}

void TListView::showStyle()
{
    // vsReport uses the tree. vsIcon uses icon mode left to right, vsSmallIcon uses list mode left
    // to right, and any other style uses list mode top to bottom.
    if (m_viewStyle == vsReport) {
        setCurrentWidget(reportView());
    } else {
        QListView *icons = iconView();
        icons->setViewMode(m_viewStyle == vsIcon ? QListView::IconMode : QListView::ListMode);
        icons->setFlow(m_viewStyle == vsSmallIcon || m_viewStyle == vsIcon ? QListView::LeftToRight
                                                                           : QListView::TopToBottom);
        setCurrentWidget(icons);
    }
    // Focusing the list focuses the page on show.
    setFocusProxy(currentWidget());
    applyIconSizes();
}

void TListView::showEvent(QShowEvent *event)
{
    // The first show of a list whose page was not made yet.
    if (!currentWidget()) {
        showStyle();
        layout()->activate();  // the page fills the list before it is painted
    }
    QStackedWidget::showEvent(event);
}

void TListView::applyIconSizes()
{
    // The views show the pictures at their lists' size, not at the style's icon size.
    const auto sizeOf = [](const TImageList *images) {
        // A missing image list gives an invalid size, so the view keeps its own.
        return images ? QSize(images->Width(), images->Height()) : QSize();
    };
    if (const QSize small = sizeOf(m_smallImages); small.isValid() && m_report)
        m_report->setIconSize(small);
    // The icon page uses the large pictures only in vsIcon, the same choice refreshRow makes.
    if (const QSize shown = sizeOf(m_viewStyle == vsIcon ? m_largeImages : m_smallImages); shown.isValid() && m_icons)
        m_icons->setIconSize(shown);
}

void TListView::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    // Restyles the rows, which resets whether their captions can be edited.
    refreshAll();
}

void TListView::SetMultiSelect(bool multi)
{
    m_multiSelect = multi;
    const auto mode = multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
    // Pages not made yet take the mode in setUpView.
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(m_report), static_cast<QAbstractItemView *>(m_icons)})
        if (view)
            view->setSelectionMode(mode);
}

void TListView::SetRowSelect(bool rowSelect)
{
    m_rowSelect = rowSelect;
    if (m_report)
        m_report->setSelectionBehavior(rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void TListView::SetShowColumnHeaders(bool show)
{
    m_showColumnHeaders = show;
    if (m_report)
        m_report->setHeaderHidden(!show);
}

void TListView::SetLargeImages(TImageList *images)
{
    m_largeImages = images;
    if (images)
        images->FreeNotification(this);
    // Pictures show at the new list's size; the rows then take their icons from it.
    applyIconSizes();
    refreshAll();
}

void TListView::SetSmallImages(TImageList *images)
{
    m_smallImages = images;
    if (images)
        images->FreeNotification(this);
    applyIconSizes();
    refreshAll();
}

void TListView::Notification(TComponent *removed)
{
    // Only the pointers are cleared; the rows keep their icons until the next refresh.
    if (removed == m_largeImages)
        m_largeImages = nullptr;
    if (removed == m_smallImages)
        m_smallImages = nullptr;
}

int TListView::ColumnCount() const
{
    return int(m_columns.size());
}

TListColumn *TListView::Column(int index) const
{
    // Out of range gives null.
    return index >= 0 && index < ColumnCount() ? m_columns[size_t(index)].get() : nullptr;
}

TListColumn *TListView::AddColumn(const QString &caption, int width, int alignment)
{
    const int index = ColumnCount();
    // Makes sure the model has at least index + 1 columns. It may have more already, added by
    // setSubItems; then nothing is inserted.
    if (const int count = m_shown->columnCount(); count < index + 1)
        m_shown->insertColumns(count, index + 1 - count);
    // A column's index is fixed as its position when it is added.
    m_columns.push_back(std::make_unique<TListColumn>(this, index));
    TListColumn *column = m_columns.back().get();
    // Each setter writes header data, and SetWidth and SetAlignment also restyle all rows.
    column->SetCaption(caption);
    column->SetWidth(width);
    column->SetAlignment(alignment);
    return column;
}

TListItem *TListView::Item(int index) const
{
    if (index < 0 || index >= ItemCount())
        return nullptr;
    // The wrapper is made on first request and kept, so repeated calls give the same pointer until
    // the rows change.
    std::unique_ptr<TListItem> &item = m_items[size_t(index)];
    if (!item)
        item = std::make_unique<TListItem>(const_cast<TListView *>(this));
    return item.get();
}

TListItem *TListView::AddItem(const QString &caption)
{
    // A list showing given rows cannot add items and gives null.
    if (!ownsRows())
        return nullptr;
    auto *cell = new QStandardItem(caption);
    // The wrapper goes at the back, matching the row appended at the end.
    m_items.push_back(std::make_unique<TListItem>(this));
    TListItem *item = m_items.back().get();
    // Model signals during the append are not taken for a user edit.
    m_refreshing = true;
    m_model->appendRow(cell);
    m_refreshing = false;
    refreshItem(item);
    // Sorting may move the new item, but its pointer stays valid.
    sortWhen(stText);
    return item;
}

void TListView::DeleteItem(int index)
{
    if (!ownsRows() || index < 0 || index >= ItemCount())
        return;
    // The row and its wrapper are removed together, so the positions stay matched.
    m_model->removeRow(index);
    m_items.erase(m_items.begin() + index);
}

void TListView::ClearItems()
{
    if (!ownsRows())
        return;
    m_model->removeRows(0, m_model->rowCount());
    m_items.clear();
}

void TListView::BeginUpdate()
{
    // Nested calls are counted: updates come back only at the last EndUpdate, and an extra
    // EndUpdate is ignored.
    if (m_updating++ == 0)
        setUpdatesEnabled(false);
}

void TListView::EndUpdate()
{
    if (m_updating > 0 && --m_updating == 0)
        setUpdatesEnabled(true);
}

TListItem *TListView::Selected() const
{
    // The lowest selected row. With none selected, first stays INT_MAX and Item gives null.
    const QModelIndexList rows = selectionModel()->selectedRows();
    int first = INT_MAX;
    for (const QModelIndex &index : rows)
        first = qMin(first, index.row());
    return Item(first);
}

TListItem *TListView::ItemFocused() const
{
    const QModelIndex current = selectionModel()->currentIndex();
    return current.isValid() ? Item(current.row()) : nullptr;
}

void TListView::SetItemFocused(TListItem *item)
{
    // NoUpdate moves the current index without changing the selection.
    selectionModel()->setCurrentIndex(item ? cellIndex(item, 0) : QModelIndex(), QItemSelectionModel::NoUpdate);
}

void TListView::SetSortType(int type)
{
    m_sortType = type;
    // Any sort type but stNone sorts now; sortWhen later tests the type as a bit mask.
    if (type != stNone)
        AlphaSort();
}

void TListView::sortWhen(int sortTypeBit)
{
    if (m_sortType & sortTypeBit)
        AlphaSort();
}

void TListView::itemDataChanged()
{
    sortWhen(stData);
}

void TListView::AlphaSort()
{
    if (!ownsRows())
        return;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // An assigned OnCompare decides the order: index and row carry the two row numbers, and a
    // negative action puts the first row before the second. Otherwise captions are compared
    // case-insensitively.
    const bool byHandler = eventHandler(u"OnCompare").assigned();
    auto less = [&](int first, int second) {
        if (!byHandler)
            return collator.compare(m_model->item(first)->text(), m_model->item(second)->text()) < 0;
        EventArgs args;
        args.index = first;
        args.row = second;
        args.action = 0;
        fire(u"OnCompare", args);
        return args.action < 0;
    };
    QVector<int> order(ItemCount());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so equal items keep their order. Example: captions "b", "A", "a" become "A", "a",
    // "b".
    std::stable_sort(order.begin(), order.end(), less);
    QList<QList<QStandardItem *>> rows;
    // Taking the rows from the back and prepending them makes rows[i] the old row i.
    for (int row = m_model->rowCount() - 1; row >= 0; --row)
        rows.prepend(m_model->takeRow(row));
    std::vector<std::unique_ptr<TListItem>> items;
    for (int from : order) {
        m_model->appendRow(rows[from]);
        // Wrappers move with their rows, so item pointers stay valid after the sort.
        items.push_back(std::move(m_items[size_t(from)]));
    }
    m_items = std::move(items);
}

QModelIndex TListView::cellIndex(const TListItem *item, int column) const
{
    const int row = indexOf(item);
    // An item not in the list gives an invalid index.
    return row < 0 ? QModelIndex() : m_shown->index(row, column);
}

int TListView::indexOf(const TListItem *item) const
{
    // From the back: the item just added or just changed is usually the last one.
    for (size_t i = m_items.size(); i-- > 0;)
        if (m_items[i].get() == item)
            return int(i);
    return -1;
}

QAbstractItemView *TListView::currentView() const
{
    if (!currentWidget())
        const_cast<TListView *>(this)->showStyle();
    return static_cast<QAbstractItemView *>(currentWidget());
}

void TListView::refreshItem(const TListItem *item)
{
    // A null item means every row, after the column widths are reapplied.
    if (!item) {
        applyColumnWidths();
        return refreshAll();
    }
    refreshRow(indexOf(item));
}

void TListView::applyColumnWidths()
{
    if (m_report)
        for (int c = 0; c < ColumnCount(); ++c)
            m_report->setColumnWidth(c, m_columns[size_t(c)]->Width());
}

void TListView::refreshRow(int row)
{
    // Rows shown from elsewhere come with their own looks.
    if (!ownsRows() || row < 0 || row >= ItemCount())
        return;
    const TListItem *item = m_items[size_t(row)].get();
    m_refreshing = true;
    // The same image list that applyIconSizes picks for the icon page.
    TImageList *images = m_viewStyle == vsIcon ? m_largeImages : m_smallImages;
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (QStandardItem *cell = m_model->item(row, c)) {
            // Columns beyond those added by AddColumn are left-justified.
            const int alignment = c < ColumnCount() ? m_columns[size_t(c)]->Alignment() : taLeftJustify;
            cell->setTextAlignment(horizontalAlignment(alignment) | Qt::AlignVCenter);
            if (c == 0) {
                // Only the caption cell can be edited, and only when the list is not read-only;
                // setSubItems makes the other cells fixed.
                cell->setEditable(!m_readOnly);
                // An ImageIndex outside the list gives an empty icon.
                cell->setIcon(images ? images->icon(item->ImageIndex()) : QIcon());
            }
        }
    m_refreshing = false;
}

void TListView::refreshAll()
{
    for (int row = 0; row < ItemCount(); ++row)
        refreshRow(row);
}

void TListView::editItem(const TListItem *item)
{
    // currentView makes the page first if none exists.
    if (const QModelIndex cell = cellIndex(item, 0); cell.isValid() && !m_readOnly)
        currentView()->edit(cell);
}

void TListView::setCaption(const TListItem *item, const QString &caption)
{
    const QModelIndex cell = cellIndex(item, 0);
    if (!cell.isValid())
        return;
    // A caption set from code does not fire OnEdited.
    m_refreshing = true;
    m_shown->setData(cell, caption);
    m_refreshing = false;
    sortWhen(stText);
}

void TListView::setSubItems(const TListItem *item, const QStringList &texts)
{
    const int row = indexOf(item);
    if (!ownsRows() || row < 0)
        return;
    // The column count only grows. Example: two texts in a 1-column model make 3 columns.
    if (m_model->columnCount() < texts.size() + 1)
        m_model->setColumnCount(int(texts.size()) + 1);
    // Every column after the caption is replaced, padding included. With 3 columns and texts
    // {"x"}, column 1 gets "x" marked true and column 2 gets "" marked false.
    for (int c = 1; c < m_model->columnCount(); ++c) {
        auto *cell = new QStandardItem(texts.value(c - 1));
        cell->setEditable(false);
        // Marks the cells the item has, apart from the padding of shorter items.
        cell->setData(c <= texts.size(), Qt::UserRole);
        m_model->setItem(row, c, cell);
    }
    refreshRow(row);
}

void TListView::captionEdited(QStandardItem *changed)
{
    // Changes made by code and changes to sub-item cells are ignored.
    if (m_refreshing || changed->column() != 0)
        return;
    EventArgs args;
    args.index = changed->row();
    args.text = changed->text();
    fire(u"OnEdited", args);
    // The handler may replace the text. It is written back under m_refreshing, so it does not fire
    // OnEdited again.
    if (args.text != changed->text()) {
        m_refreshing = true;
        changed->setText(args.text);
        m_refreshing = false;
    }
}

} // namespace ravlinc
