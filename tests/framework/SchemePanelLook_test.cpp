// The condition-scheme panel as the user sees it: a flat bar of picture buttons side by side
// within the panel, hints on hover, the view button's drop-down menu, and the list's pictures.

#include "tests/framework/BaseGeneFixture.h"

#include "platform/widgets/ImageList.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PopupMenu.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/ToolButton.h"

#include <QAbstractItemView>
#include <QMenu>
#include <QTest>

namespace ravlinc::test {
namespace {

// The fixture opens the generated window and waits until it is active, so geometry and visibility
// are real. It also keeps ToolBar1 for every test.
class SchemePanelLook : public BaseGeneFixture {
protected:
    void SetUp() override
    {
        BaseGeneFixture::SetUp();
        createWindow();
        ASSERT_TRUE(open());
        window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        bar = window->component<TToolBar>(u"ToolBar1");
        ASSERT_TRUE(bar);
    }

    TToolButton *button(const char16_t *name) const { return window->component<TToolButton>(name); }

    TToolBar *bar = nullptr;
};

// The bar must lie inside pnlCondition. It must hold four buttons, each visible, with an 18 by 18
// picture, no text, lying inside the bar and overlapping no other button. The popup-mode check is
// an equivalence, so it fails both when the view button lacks its arrow and when any other button
// has one.
TEST_F(SchemePanelLook, ButtonsShowTheirPicturesSideBySideWithinThePanel)
{
    auto *panel = window->component<TPanel>(u"pnlCondition");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->rect().contains(bar->geometry())) << "bar outside the panel";
    const QVector<TToolButton *> buttons = bar->buttons();
    ASSERT_EQ(buttons.size(), 4);
    for (int i = 0; i < buttons.size(); ++i) {
        const TToolButton *one = buttons[i];
        SCOPED_TRACE(one->Name().toStdString());
        EXPECT_TRUE(one->isVisible());
        EXPECT_FALSE(one->icon().isNull());
        EXPECT_EQ(one->iconSize(), QSize(18, 18));
        EXPECT_TRUE(one->text().isEmpty()) << "captions show on the bar";
        EXPECT_EQ(one->popupMode() == QToolButton::MenuButtonPopup, one->Name() == QLatin1String("ToolButton1"))
            << "only the view button has an arrow";
        EXPECT_TRUE(bar->rect().contains(one->geometry())) << "clipped by the bar";
        // Each pair is compared once, because j starts just after i.
        for (int j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(one->geometry().intersects(buttons[j]->geometry())) << buttons[j]->Name().toStdString();
    }
}

// Caption and Hint keep the values each button was given. The tooltip shown on hover is the hint
// when there is one. Otherwise it is the caption without its "(&X)" accelerator part, as btnOpen
// and btnDelete show.
TEST_F(SchemePanelLook, CaptionsAndHintsStayTheButtonsOwnAndShowOnHover)
{
    struct Case {
        const char16_t *name;
        const char *caption;
        const char *hint;
        const char *onHover;
    };
    const Case cases[] = {
        {u"btnInsert", "保存(&S)", "保存", "保存"},
        {u"btnOpen", "开启(&O)", "", "开启"},
        {u"btnDelete", "删除(&D)", "", "删除"},
        {u"ToolButton1", "ViewIcon", "查看", "查看"},
    };
    for (const Case &c : cases) {
        TToolButton *one = button(c.name);
        ASSERT_TRUE(one);
        EXPECT_EQ(one->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(one->Hint(), QString::fromUtf8(c.hint));
        EXPECT_EQ(one->toolTip(), QString::fromUtf8(c.onHover));
    }
}

// The view button is a drop-down tied to mnList. It must be wider than a plain button so that its
// arrow fits. The menu captions are read only after aboutToShow is emitted, as it would be when a
// real popup opens.
TEST_F(SchemePanelLook, TheViewButtonOpensTheViewStyleMenuFromItsArrow)
{
    TToolButton *view = button(u"ToolButton1");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Style(), tbsDropDown);
    EXPECT_EQ(view->DropdownMenu(), window->component<TPopupMenu>(u"mnList"));
    ASSERT_TRUE(view->menu());
    EXPECT_EQ(view->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_GT(view->width(), button(u"btnOpen")->width()) << "no room for the arrow";
    emit view->menu()->aboutToShow();
    QStringList captions;
    for (const QAction *action : view->menu()->actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("大型图标(&G)"), QStringLiteral("小型图标(&M)"),
                                     QStringLiteral("清单(&L)"), QStringLiteral("详细信息(&D)")}));
}

// Both image lists hold five pictures, and picture 0 in each has the list's own width and height.
// The small list is 18 wide and is shared with the toolbar, while the large list is 24 wide. An
// item set to image 0 must show a decoration, with the current view using the large list's 24 by
// 24 size.
TEST_F(SchemePanelLook, TheListShowsPictureZeroOfItsImageLists)
{
    auto *list = window->component<TListView>(u"lstCondition");
    auto *small = window->component<TImageList>(u"ImageList1");
    auto *large = window->component<TImageList>(u"ImageList2");
    ASSERT_TRUE(list && small && large);
    EXPECT_EQ(list->SmallImages(), small);
    EXPECT_EQ(list->LargeImages(), large);
    EXPECT_EQ(bar->Images(), small);
    for (const TImageList *images : {small, large}) {
        SCOPED_TRACE(images->Name().toStdString());
        EXPECT_EQ(images->Count(), 5);
        EXPECT_EQ(images->pixmap(0).size(), QSize(images->Width(), images->Height()));
    }
    EXPECT_EQ(small->Width(), 18);
    EXPECT_EQ(large->Width(), 24);
    TListItem *item = list->AddItem(QStringLiteral("月底"));
    item->SetImageIndex(0);
    const QModelIndex cell = list->cellIndex(item, 0);
    EXPECT_EQ(list->currentView()->iconSize(), QSize(24, 24));
    EXPECT_FALSE(cell.data(Qt::DecorationRole).value<QIcon>().isNull());
}

} // namespace
} // namespace ravlinc::test
