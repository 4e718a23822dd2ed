// The standard controls' behaviours that windows rely on, driven with real mouse and key events.
#include "ShownForm.h"

#include "platform/widgets/Bitmap.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/GroupBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PopupMenu.h"
#include "platform/widgets/PropertyAccess.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/widgets/StringGrid.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QTabBar>
#include <qdrawutil.h>

namespace ravlinc::test {
namespace {

// Three sheets on one page control, with handlers logging into events; OnChanging copies allow
// into a.allow so a test can refuse a change.
class PageControlTest : public ShownForm {
protected:
    void SetUp() override
    {
        ShownForm::SetUp();
        pages = add<TPageControl>("pgOption");
        pages->SetBounds(0, 0, 300, 200);
        // Each sheet is owned by the form but placed on the page control in turn, giving page
        // indexes 0 to 2.
        for (const char *name : {"tsOption1", "tsOption2", "tsOption3"}) {
            auto *sheet = new TTabSheet(form);
            sheet->SetName(name);
            sheet->SetCaption(name);
            sheet->SetPageControl(pages);
        }
        pages->setEventHandler(u"OnChanging", Event([this](QObject *, EventArgs &a) {
                                   events << "changing";
                                   a.allow = allow;
                               }));
        pages->setEventHandler(u"OnChange", Event([this](QObject *, EventArgs &) { events << "change"; }));
        // Only the second sheet logs OnShow.
        pages->Pages(1)->setEventHandler(u"OnShow", Event([this](QObject *, EventArgs &) { events << "show 2"; }));
    }

    void clickTab(int index)
    {
        QTabBar *bar = pages->tabBar();
        // A real mouse click on the tab's centre sends the change through the user path that
        // raises OnChanging.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    TPageControl *pages;
    QStringList events;
    bool allow = true;
};

TEST_F(PageControlTest, UsersPageChangeAsksOnChangingWhichCanRefuse)
{
    show();
    allow = false;
    clickTab(1);
    EXPECT_EQ(pages->ActivePageIndex(), 0);
    allow = true;
    clickTab(1);
    EXPECT_EQ(pages->ActivePageIndex(), 1);
    // The refused click logs only "changing"; the accepted one logs "changing", then the sheet's
    // OnShow, then OnChange.
    EXPECT_EQ(events, QStringList({"changing", "changing", "show 2", "change"}));
}

TEST_F(PageControlTest, PageChangeFromCodeRaisesNoUserEvents)
{
    show();
    pages->SetActivePage(pages->Pages(1));
    SetStrPropByName(pages, "ActivePage", "ignored");
    // Neither SetActivePage nor the string property raised OnChanging or OnChange; only the
    // sheet's OnShow was logged.
    EXPECT_EQ(events, QStringList({"show 2"}));
    EXPECT_EQ(pages->Pages(1)->PageIndex(), 1);
}

TEST_F(PageControlTest, HiddenTabsAreSkipped)
{
    // The tab is hidden before the form is shown.
    pages->Pages(1)->SetTabVisible(false);
    show();
    // Forward from page 0 skips the hidden page 1, and backward wraps past the start; both reach
    // page 2.
    EXPECT_EQ(pages->FindNextPage(pages->Pages(0), true), pages->Pages(2));
    EXPECT_EQ(pages->FindNextPage(pages->Pages(0), false), pages->Pages(2));
    // A user change to a page whose tab is hidden is refused.
    EXPECT_FALSE(pages->changeByUser(1));
}

using ControlsTest = ShownForm;

TEST_F(ControlsTest, SpeedButtonsOfOneGroupShareTheDownStateAndNeverTakeTheFocus)
{
    auto *edit = add<TEdit>("ed");
    auto *first = add<TSpeedButton>("sb1");
    auto *second = add<TSpeedButton>("sb2");
    first->SetBounds(0, 40, 23, 22);
    second->SetBounds(30, 40, 23, 22);
    // A shared GroupIndex makes the two buttons exclusive.
    first->SetGroupIndex(1);
    second->SetGroupIndex(1);
    int clicks = 0;
    second->setEventHandler(u"OnClick", Event([&](QObject *, EventArgs &) { ++clicks; }));
    show();
    edit->SetFocus();
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_TRUE(first->Down());
    QTest::mouseClick(second, Qt::LeftButton);
    // Clicking the down button again keeps it down and still fires OnClick, so clicks ends at 2.
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_TRUE(second->Down());
    EXPECT_FALSE(first->Down());
    EXPECT_EQ(clicks, 2);
    // The edit keeps the focus through all three clicks.
    EXPECT_EQ(form->ActiveControl(), edit);
}

TEST_F(ControlsTest, GlyphTakesItsTransparentColourFromTheBottomLeftPixel)
{
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    // Only pixel (5,5) is black; the bottom-left pixel (0,15) stays magenta.
    image.setPixelColor(5, 5, Qt::black);
    auto *button = add<TSpeedButton>("sb");
    button->Glyph()->setImage(image);
    // Two glyphs side by side in a 32x16 image make 16x16 frames.
    SetOrdPropByName(button, "NumGlyphs", 2);
    EXPECT_EQ(button->Glyph()->TransparentColor(), 0xFF00FF);
    EXPECT_EQ(button->iconSize(), QSize(16, 16));
    // Zero glyphs is taken as one.
    SetOrdPropByName(button, "NumGlyphs", 0);
    EXPECT_EQ(button->NumGlyphs(), 1);
    TBitmap empty;
    // An empty bitmap gives null frames and pixmaps rather than failing.
    EXPECT_TRUE(empty.frame(0, 1).isNull());
    EXPECT_TRUE(empty.pixmap().isNull());
}

TEST_F(ControlsTest, AGlyphShownAgainFollowsItsPictureAndTransparency)
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixelColor(0, 0, Qt::black);
    image.setPixelColor(1, 0, Qt::white);
    TBitmap glyph(image);
    const auto opaque = [&glyph](int x) { return glyph.pixmap().toImage().pixelColor(x, 0).alpha() == 255; };
    // In a 2x1 image the bottom-left pixel is (0,0), the black one.
    EXPECT_FALSE(opaque(0));  // the bottom-left pixel's colour is cleared
    EXPECT_TRUE(opaque(1));
    // Changing the transparent colour renders the pixmap again, so white becomes clear and black
    // opaque.
    glyph.SetTransparentColor(colors::clWhite);
    EXPECT_TRUE(opaque(0));
    EXPECT_FALSE(opaque(1));
    // With transparency off, every pixel is opaque.
    glyph.SetTransparent(false);
    EXPECT_TRUE(opaque(1));
    glyph.SetTransparent(true);
    image.fill(Qt::white);
    // The new all-white picture is rendered again with transparency back on, clearing pixel 0.
    glyph.setImage(image);
    EXPECT_FALSE(opaque(0));
    // frame(1,2) of a 2-pixel-wide image is its second 1x1 half.
    EXPECT_EQ(glyph.frame(1, 2).size(), QSize(1, 1));
}

TEST_F(ControlsTest, AControlsToolTipIsTheShortPartOfItsHint)
{
    auto *edit = add<TEdit>("edCode");
    const struct {
        const char *hint;
        const char *toolTip;
    } steps[] = {{"Code|The supplier's code", "Code"}, {"Code|The supplier's code", "Code"}, {"Name", "Name"}, {"", ""}};
    for (const auto &step : steps) {
        edit->SetHint(QString::fromUtf8(step.hint));
        EXPECT_EQ(edit->toolTip(), QString::fromUtf8(step.toolTip)) << step.hint;
    }
}

TEST_F(ControlsTest, AlignedControlsFlowAroundAlignedSiblingsAsTheyComeAndGo)
{
    auto *host = add<TPanel>("pnlHost");
    host->SetBevelOuter(bvNone);
    host->SetBounds(0, 0, 200, 100);
    auto *top = add<TPanel>("pnlTop", host);
    top->SetHeight(20);
    // The top panel takes the first 20 pixels, so the client panel fills the remaining 200x80 from
    // y=20.
    top->SetAlign(alTop);
    auto *client = add<TPanel>("pnlClient", host);
    client->SetAlign(alClient);
    auto *plain = add<TEdit>("edPlain", host);
    plain->SetBounds(5, 60, 50, 21);
    EXPECT_EQ(client->widget()->geometry(), QRect(0, 20, 200, 80));
    top->SetVisible(false);
    // Hiding the top panel lets the client panel take the whole 200x100.
    EXPECT_EQ(client->widget()->geometry(), QRect(0, 0, 200, 100));
    top->SetVisible(true);
    plain->SetVisible(false);
    // Moving the unaligned edit to another parent leaves the aligned layout as it was.
    plain->SetParent(form);
    EXPECT_EQ(client->widget()->geometry(), QRect(0, 20, 200, 80));
    EXPECT_EQ(plain->widget()->geometry(), QRect(5, 60, 50, 21)) << "a plain control keeps its place";
}

TEST_F(ControlsTest, LabelForgetsItsFocusControlWhenItGoes)
{
    auto *label = add<TLabel>("lbl");
    auto *edit = add<TEdit>("ed");
    // '&' marks the accelerator and is dropped from the shown text.
    SetStrPropByName(label, "Caption", "&Name");
    EXPECT_EQ(label->text(), "Name");
    label->SetFocusControl(edit);
    delete edit;
    // Deleting the focus control clears the label's pointer to it.
    EXPECT_EQ(label->FocusControl(), nullptr);
}

TEST_F(ControlsTest, ListViewKeepsItemsSubItemsSelectionAndSortsByCaption)
{
    auto *list = add<TListView>("lst");
    list->SetViewStyle(vsReport);
    list->AddColumn("Code", 60);
    list->AddColumn("Amount", 80, taRightJustify);
    for (const char *caption : {"beta", "Alpha", "gamma"}) {
        TListItem *item = list->AddItem(caption);
        item->SubItems()->Add(QStringLiteral("%1 sub").arg(caption));
    }
    list->AlphaSort();
    // Sub-items move with their items: after sorting, item 1 is "beta", carrying "beta sub".
    EXPECT_EQ(list->Item(0)->Caption(), "Alpha");
    EXPECT_EQ(list->Item(1)->SubItems()->Strings(0), "beta sub");
    list->Item(2)->SetSelected(true);
    EXPECT_EQ(list->Selected(), list->Item(2));
    EXPECT_EQ(list->Column(1)->Alignment(), taRightJustify);
    list->SetViewStyle(vsList);
    // Switching the view style keeps the selection.
    EXPECT_EQ(list->Selected(), list->Item(2));
    // Index 7 is past the three items; the test continues to ClearItems regardless.
    list->DeleteItem(7);
    list->ClearItems();
    EXPECT_EQ(list->ItemCount(), 0);
}

TEST_F(ControlsTest, ListViewReportsInPlaceEditsButNotCaptionsSetFromCode)
{
    auto *list = add<TListView>("lst");
    QStringList edited;
    list->setEventHandler(u"OnEdited", Event([&](QObject *, EventArgs &a) {
                              // OnEdited receives the text as typed and may change a.text; the
                              // item keeps the changed text.
                              edited << a.text;
                              a.text = a.text.trimmed();
                          }));
    TListItem *item = list->AddItem("old");
    // A caption set from code raises no OnEdited.
    item->SetCaption("from code");
    // Setting the model item's text directly is reported like an in-place edit.
    list->model()->item(0)->setText("  typed  ");
    EXPECT_EQ(edited, QStringList({"  typed  "}));
    EXPECT_EQ(item->Caption(), "typed");
}

TEST_F(ControlsTest, RadioMenuItemsOfOneGroupClearEachOther)
{
    auto *menu = new TPopupMenu(form);
    QVector<TMenuItem *> items;
    for (int i = 0; i < 3; ++i) {
        auto *item = new TMenuItem(form);
        item->SetRadioItem(true);
        menu->Add(item);
        items << item;
    }
    items[0]->SetChecked(true);
    // All three radio items share one group, so checking item 2 unchecks item 0.
    items[2]->SetChecked(true);
    EXPECT_FALSE(items[0]->Checked());
    EXPECT_TRUE(items[2]->Checked());
    SetStrPropByName(items[1], "ShortCut", "Ctrl+S");
    EXPECT_EQ(items[1]->ShortCut(), 0x4000 | 'S');
    // The shortcut text reads back exactly as it was set.
    EXPECT_EQ(GetStrPropByName(items[1], "ShortCut"), "Ctrl+S");
    // Deleting an item removes it from its menu, so the count drops from 3 to 2.
    delete items[1];
    EXPECT_EQ(menu->Count(), 2);
}

TEST_F(ControlsTest, GridCellsAndFixedCellsThatCannotBeSelected)
{
    auto *grid = add<TStringGrid>("grd");
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->SetCells(1, 0, "Title");
    // A cell outside the 3x3 grid is ignored on write and reads back as empty.
    grid->SetCells(9, 9, "outside");
    EXPECT_EQ(grid->Cells(1, 0), "Title");
    EXPECT_EQ(grid->Cells(9, 9), "");
    show();
    grid->SetFocus();
    grid->setCurrentCell(1, 1);
    // The second move targets a fixed cell and is refused, so the current cell stays at column 1,
    // row 1.
    grid->setCurrentCell(0, 1);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
}

TEST_F(ControlsTest, TypingIntoAnEditableComboBoxFiresOnChangeOncePerKey)
{
    auto *combo = add<TComboBox>("cbo");
    combo->SetStyle(csDropDownList);
    combo->SetStyle(csDropDown);
    // The style passes through all three values and ends as csSimple, which still has a line edit.
    combo->SetStyle(csSimple);
    int changes = 0;
    combo->setEventHandler(u"OnChange", Event([&changes](QObject *, EventArgs &) { ++changes; }));
    show();
    combo->SetFocus();
    QTest::keyClicks(combo->lineEdit(), "ab");
    EXPECT_EQ(combo->Text(), "ab");
    // Two keys give exactly two OnChange calls.
    EXPECT_EQ(changes, 2);
}

// Children placed just below the caption's text must sit inside the frame, not on its line.
TEST_F(ControlsTest, AGroupBoxFrameRunsThroughTheMiddleOfItsCaption)
{
    auto *box = add<TGroupBox>("grp");
    // The caption needs a font height, which sets where the frame's top line runs.
    box->SetCaption(QStringLiteral("选择委外供应商"));
    box->SetBounds(0, 0, 300, 100);
    const QImage picture = box->grab().toImage();
    // The frame's top line is drawn half a font height down.
    const int middle = box->fontMetrics().height() / 2;
    const QColor background = picture.pixelColor(150, 60);
    EXPECT_NE(picture.pixelColor(280, middle), background) << "the frame's top line";
    EXPECT_EQ(picture.pixelColor(280, box->fontMetrics().height() + 1), background) << "inside, below the caption";
    // At x=9 the caption area is painted in the background colour, so the line is broken there.
    EXPECT_EQ(picture.pixelColor(9, middle), background) << "the caption covers the line";
}

TEST_F(ControlsTest, AGroupBoxFrameIsTheDesktopsEtchedFrame)
{
    auto *box = add<TGroupBox>("grp");
    // Covers a small 41x23 box as well as wide ones.
    for (const QSize size : {QSize(300, 100), QSize(41, 23), QSize(353, 45)}) {
        box->SetBounds(0, 0, size.width(), size.height());
        const QImage drawn = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage expected(drawn.size(), QImage::Format_RGB32);
        // The background is sampled at mid-width, five pixels above the bottom, which is inside
        // the frame.
        expected.fill(drawn.pixelColor(size.width() / 2, size.height() - 5));
        QPainter painter(&expected);
        // The expected picture is a 1-pixel sunken shade rectangle starting half a font height
        // down; with no caption nothing else is drawn, so the whole image must match.
        qDrawShadeRect(&painter, QRect(QPoint(), size).adjusted(0, box->fontMetrics().height() / 2, 0, 0), box->palette(),
                       true, 1);
        painter.end();
        EXPECT_EQ(drawn, expected) << size.width() << "x" << size.height();
    }
}

} // namespace
} // namespace ravlinc::test
