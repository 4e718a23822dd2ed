// A list view makes a page for a style only when that style is shown or its view is asked for.
#include "ShownForm.h"

#include "platform/widgets/ListView.h"
#include "platform/widgets/Panel.h"

#include <QListView>
#include <QTreeView>

namespace ravlinc::test {
namespace {

class ListViewPagesTest : public ShownForm {
protected:
    static int pageCount(const TListView *list) { return int(list->findChildren<QAbstractItemView *>(Qt::FindDirectChildrenOnly).size()); }
};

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
    list->SetViewStyle(vsList);
    EXPECT_TRUE(qobject_cast<QListView *>(list->currentView()));
    EXPECT_EQ(pageCount(list), 2);
}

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

} // namespace
} // namespace ravlinc::test
