// A list view makes a page for a style only when that style is shown or its view is asked for.
#include "ShownForm.h"

#include "platform/widgets/ListView.h"
#include "platform/widgets/Panel.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QTreeView>

namespace ravlinc::test {
namespace {

// Only pages that have been built exist as direct-child item views, so counting those views counts
// the pages made so far.
class ListViewPagesTest : public ShownForm {
protected:
    static int pageCount(const TListView *list) { return int(list->findChildren<QAbstractItemView *>(Qt::FindDirectChildrenOnly).size()); }
};

// No page exists before the form is shown. Showing it builds only the report page, which is a
// QTreeView filling the list and acting as its focus proxy. Switching to vsList adds a second page
// that shares the first page's selection model, so the row selected in the report view is still
// Selected.
TEST_F(ListViewPagesTest, AShownListMakesItsStylesPageOnlyAndItFillsTheList)
{
    auto *list = add<TListView>(QStringLiteral("lst"));
    list->SetBounds(0, 0, 200, 120);
    list->SetViewStyle(vsReport);
    EXPECT_EQ(pageCount(list), 0);
    show();
    ASSERT_EQ(pageCount(list), 1);
    auto *report = qobject_cast<QTreeView *>(list->currentWidget());
    ASSERT_TRUE(report);
    EXPECT_EQ(report->geometry(), list->rect());
    EXPECT_EQ(list->focusProxy(), report);
    list->AddItem(QStringLiteral("only"));
    report->selectionModel()->select(report->model()->index(0, 0), QItemSelectionModel::Select);
    list->SetViewStyle(vsList);
    EXPECT_TRUE(qobject_cast<QListView *>(list->currentView()));
    EXPECT_EQ(pageCount(list), 2);
    EXPECT_EQ(list->currentView()->selectionModel(), report->selectionModel()) << "the pages share one selection";
    EXPECT_EQ(list->Selected(), list->Item(0));
}

// Inside a hidden panel, showing the form builds no page. currentView() builds the page on demand;
// with no style set here it is a QListView. It takes ExtendedSelection from MultiSelect and uses
// the list's own selection model.
TEST_F(ListViewPagesTest, AHiddenListMakesNoPageUntilItsViewIsAskedFor)
{
    auto *hidden = add<TPanel>(QStringLiteral("pnlHidden"));
    hidden->SetVisible(false);
    auto *list = add<TListView>(QStringLiteral("lst"), hidden);
    list->SetMultiSelect(true);
    show();
    EXPECT_EQ(pageCount(list), 0);
    QAbstractItemView *view = list->currentView();
    EXPECT_TRUE(qobject_cast<QListView *>(view));
    EXPECT_EQ(view->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(view->selectionModel(), list->selectionModel());
}

// With no page yet, selecting item 1 still fires OnSelectItem with allow set and index 1. The page
// built afterwards shows row 1 as selected.
TEST_F(ListViewPagesTest, ASelectionMadeBeforeAnyPageIsReportedAndShownByThePage)
{
    auto *list = add<TListView>(QStringLiteral("lst"));
    list->AddItem(QStringLiteral("first"));
    list->AddItem(QStringLiteral("second"));
    QList<int> selected;
    list->setEventHandler(u"OnSelectItem", Event([&](QObject *, EventArgs &args) {
                              if (args.allow)
                                  selected << args.index;
                          }));
    ASSERT_EQ(pageCount(list), 0);
    list->Item(1)->SetSelected(true);
    EXPECT_EQ(selected, QList<int>{1});
    EXPECT_EQ(list->Selected(), list->Item(1));
    EXPECT_TRUE(list->currentView()->selectionModel()->isRowSelected(1, QModelIndex()));
}

} // namespace
} // namespace ravlinc::test
