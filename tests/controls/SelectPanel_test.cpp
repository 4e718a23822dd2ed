// The selection panel driven as a user drives it: range order on leaving, list buttons, style
// changes with the size swap, the type toggle, the saved value, and the layouts' pixel rules.
#include "controls/SelectPanel.h"
#include "controls/SelectPanelListView.h"

#include "platform/widgets/BatchedChanges.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/LoadingScope.h"
#include "platform/widgets/MaskEdit.h"
#include "platform/widgets/WindowMessage.h"

#include <QTest>

#include <gtest/gtest.h>

namespace ravlinc {
namespace {

// Fixture: a form holding one panel named sp02 and a separate edit, edOther, which gives the mouse
// somewhere outside the panel to click.
class SelectPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Held in a QPointer, which Qt sets to null once the form is destroyed.
        form = new TForm;
        form->resize(500, 300);
        panel = new TSelectPanel(form);
        panel->SetName(QStringLiteral("sp02"));
        panel->SetParent(form);
        // 353 by 45 is the range size that the style tests expect to come back after a list style.
        panel->SetBounds(8, 8, 353, 45);
        other = new TEdit(form);
        other->SetName(QStringLiteral("edOther"));
        other->SetParent(form);
        other->SetBounds(8, 200, 100, 21);
    }
    void TearDown() override { form->Free(); }

    void show()
    {
        form->Show();
        // Focus changes and clicks need an active window; if none appears, the helper records a
        // fatal failure.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    // Types both bounds into the edits, then leaves the panel with the mouse.
    void enterRangeAndLeave(const QString &begin, const QString &end)
    {
        for (auto [edit, text] : {std::pair{panel->edBegin(), begin}, std::pair{panel->edFinal(), end}}) {
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClicks(edit, text);
        }
        // Clicking the other edit moves focus out of the panel, which is what triggers the
        // ordering and OnExit.
        QTest::mouseClick(other, Qt::LeftButton);
    }

    QPointer<TForm> form;
    TSelectPanel *panel = nullptr;
    TEdit *other = nullptr;
};

// The value type and date format to set, the bounds to type, and the bounds expected after leaving
// the panel.
struct RangeCase {
    TValueType type;
    TDateType dateType;
    const char *begin, *end;
    const char *wantBegin, *wantEnd;
};

TEST_F(SelectPanelTest, LeavingThePanelPutsTheRangeInOrderBeforeOnExit)
{
    // Text compares as text. Numbers compare as numbers, so 10 and 9 swap, 9000000000 still
    // compares past 32 bits, and 1.5 swaps with 1.05. A non-number such as abc, a date not fitting
    // MM/DD/YYYY, an empty end and vt_OtherMask all leave the order as typed.
    const RangeCase cases[] = {
        {vt_String, dt_NoneCare, "2024/03/05", "2024/01/01", "2024/01/01", "2024/03/05"},
        {vt_String, dt_NoneCare, "2024/01/01", "", "2024/01/01", ""},
        {vt_Number, dt_NoneCare, "10", "9", "9", "10"},
        {vt_Number, dt_NoneCare, "abc", "5", "abc", "5"},
        {vt_Number, dt_NoneCare, "9000000000", "10", "10", "9000000000"},
        {vt_Float, dt_NoneCare, "1.5", "1.05", "1.05", "1.5"},
        {vt_Date, dt_MMDDYYYY, "03/2024", "01/15/2024", "01/15/2024", "03/2024"},
        {vt_OtherMask, dt_NoneCare, "b", "a", "b", "a"},
    };
    show();
    QStringList exits;
    // OnExit records both edits; the single expected entry with already ordered texts shows that
    // ordering runs before OnExit and that OnExit fires once.
    panel->setEventHandler(u"OnExit", Event([&](QObject *, EventArgs &) {
                               exits << panel->edBegin()->Text() + QLatin1Char('|') + panel->edFinal()->Text();
                           }));
    for (const RangeCase &c : cases) {
        SCOPED_TRACE(c.begin);
        panel->SetValueType(c.type);
        panel->SetDateType(c.dateType);
        // Both edits are emptied so that the keystrokes of each case land on blank text.
        panel->edBegin()->SetText(QString());
        panel->edFinal()->SetText(QString());
        exits.clear();
        enterRangeAndLeave(QString::fromUtf8(c.begin), QString::fromUtf8(c.end));
        EXPECT_EQ(panel->edBegin()->Text(), QString::fromUtf8(c.wantBegin));
        EXPECT_EQ(panel->edFinal()->Text(), QString::fromUtf8(c.wantEnd));
        EXPECT_EQ(exits, QStringList{QString::fromUtf8(c.wantBegin) + QLatin1Char('|') + QString::fromUtf8(c.wantEnd)});
    }
}

TEST_F(SelectPanelTest, MovingBetweenTheBoundsDoesNotReorder)
{
    show();
    // Focus only moves from one bound to the other inside the panel, so b and a stay out of order.
    QTest::mouseClick(panel->edBegin(), Qt::LeftButton);
    QTest::keyClicks(panel->edBegin(), QStringLiteral("b"));
    QTest::mouseClick(panel->edFinal(), Qt::LeftButton);
    QTest::keyClicks(panel->edFinal(), QStringLiteral("a"));
    EXPECT_EQ(panel->edBegin()->Text(), QStringLiteral("b"));
}

TEST_F(SelectPanelTest, ADiscardBoundStopsTheOrdering)
{
    show();
    panel->SetUseDiscard(true);
    // When the begin bound equals the discard value zz, leaving keeps zz first even though a sorts
    // before it.
    panel->SetDiscard(QStringLiteral("zz"));
    enterRangeAndLeave(QStringLiteral("zz"), QStringLiteral("a"));
    EXPECT_EQ(panel->edBegin()->Text(), QStringLiteral("zz"));
}

TEST_F(SelectPanelTest, SwitchingToTheListAndBackRestoresTheSize)
{
    // A list style resizes the panel to 200 by 105 and keeps the range width in OtherWidth;
    // sp_UserChoice keeps that list size, and sp_Range restores 353 by 45.
    panel->SetStyle(sp_Discrete);
    EXPECT_EQ(panel->size(), QSize(200, 105));
    EXPECT_EQ(panel->OtherWidth(), 353);
    panel->SetStyle(sp_UserChoice);
    EXPECT_EQ(panel->size(), QSize(200, 105));
    panel->SetStyle(sp_Range);
    EXPECT_EQ(panel->size(), QSize(353, 45));
}

TEST_F(SelectPanelTest, ARefusedStyleChangeLeavesEverything)
{
    // Setting args.allow to false vetoes the change, so the style, the size and the child geometry
    // all stay as they were.
    panel->setEventHandler(u"OnStyleChanging", Event([](QObject *, EventArgs &args) { args.allow = false; }));
    const QRect before = panel->edBegin()->geometry();
    panel->SetStyle(sp_Discrete);
    EXPECT_EQ(panel->Style(), sp_Range);
    EXPECT_EQ(panel->size(), QSize(353, 45));
    EXPECT_EQ(panel->edBegin()->geometry(), before);
}

TEST_F(SelectPanelTest, StyleChangeReportsWhileTheOldStyleStillReads)
{
    QList<int> seen;
    // The handler gets the old style in args.col and the new one in args.index, while Style()
    // still returns the old one; the recorded list is Range, Discrete, Range.
    panel->setEventHandler(u"OnStyleChange", Event([&](QObject *, EventArgs &args) {
                               seen << args.col << args.index << panel->Style();
                           }));
    panel->SetStyle(sp_Discrete);
    EXPECT_EQ(seen, (QList<int>{sp_Range, sp_Discrete, sp_Range}));
    EXPECT_EQ(panel->Style(), sp_Discrete);
}

TEST_F(SelectPanelTest, TheTypeBoxTogglesBetweenRangeAndList)
{
    // Outside sp_UserChoice the call is ignored and UserChoice stays true; one click on the box
    // then switches to the list, hides the range edits and raises OnTypeClick once.
    panel->SetUserChoice(false);
    EXPECT_TRUE(panel->UserChoice());  // no effect outside the user-choice style
    panel->SetStyle(sp_UserChoice);
    show();
    int clicks = 0;
    panel->setEventHandler(u"OnTypeClick", Event([&](QObject *, EventArgs &) { ++clicks; }));
    // Clicks near the left edge at half height so the click lands on the mark rather than the
    // caption.
    QTest::mouseClick(panel->TypeCheckBox(), Qt::LeftButton, {}, QPoint(6, panel->TypeCheckBox()->height() / 2));
    EXPECT_FALSE(panel->UserChoice());
    EXPECT_TRUE(panel->ListBox()->isVisibleTo(panel));
    EXPECT_FALSE(panel->edBegin()->isVisibleTo(panel));
    EXPECT_EQ(clicks, 1);
}

TEST_F(SelectPanelTest, ListButtonsDeleteTheSelectionAndClear)
{
    panel->SetStyle(sp_Discrete);
    show();
    for (const char *caption : {"a", "b", "c"})
        panel->AddRow({QString::fromLatin1(caption)});
    // The view updates late, so it is synchronized before an item is selected.
    panel->ListBox()->synchronize();
    panel->ListBox()->Item(1)->SetSelected(true);
    bool accept = false;
    // OnDeleteClick's allow decides the delete: the first click is refused and three rows remain,
    // and the second removes b.
    panel->setEventHandler(u"OnDeleteClick", Event([&](QObject *, EventArgs &args) { args.allow = accept; }));
    auto *deleteButton = panel->FindComponent(u"btnDelete");
    auto *clearButton = panel->FindComponent(u"btnClear");
    QTest::mouseClick(static_cast<QWidget *>(deleteButton->object()), Qt::LeftButton);
    EXPECT_EQ(panel->ListBox()->rows().rowCount(), 3);
    accept = true;
    QTest::mouseClick(static_cast<QWidget *>(deleteButton->object()), Qt::LeftButton);
    panel->ListBox()->synchronize();
    EXPECT_EQ(panel->value().rows, (QList<QStringList>{{"a"}, {"c"}}));
    QTest::mouseClick(static_cast<QWidget *>(clearButton->object()), Qt::LeftButton);
    EXPECT_EQ(panel->ListBox()->rows().rowCount(), 0);
}

TEST_F(SelectPanelTest, TheListShowsItsRowsOnceTheEventLoopComesRoundAndTheSelectionFollowsARow)
{
    panel->SetStyle(sp_Discrete);
    panel->SetCheckDuplicate(cd_CaseInsensitive);
    show();
    TMirelListView *list = panel->ListBox();
    panel->AddRow({QStringLiteral("b"), QStringLiteral("2")});
    panel->AddRow({QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("x")});
    panel->AddRow({QStringLiteral("B"), QStringLiteral("3")});
    // AddRow reaches the view only once events are processed. The case-insensitive check drops B
    // as a duplicate of b, the rows come out sorted, and b is padded to the widest row's three
    // columns.
    QCoreApplication::processEvents();
    ASSERT_EQ(list->ItemCount(), 2);
    EXPECT_EQ(list->Item(0)->Caption(), "a");
    EXPECT_EQ(list->Item(0)->SubItems()->list(), QStringList({"1", "x"}));
    EXPECT_EQ(list->Item(1)->Caption(), "b");
    EXPECT_EQ(list->Item(1)->SubItems()->list(), QStringList({"2", ""}));
    EXPECT_EQ(list->ColumnCount(), 3);
    EXPECT_EQ(list->shownModel()->index(1, 1).data().toString(), "2");

    list->Item(1)->SetSelected(true);
    // 0 sorts first, so the selected row b moves from index 1 to 2 and the selection moves with
    // it.
    panel->AddRow({QStringLiteral("0")});
    QCoreApplication::processEvents();
    ASSERT_EQ(list->ItemCount(), 3);
    EXPECT_EQ(list->Selected(), list->Item(2));
    EXPECT_EQ(list->Selected()->Caption(), "b");
}

TEST_F(SelectPanelTest, CaseInsensitiveCheckKeepsOneOfCaseVariants)
{
    panel->SetStyle(sp_Discrete);
    panel->SetCheckDuplicate(cd_CaseInsensitive);
    panel->AddRow({QStringLiteral("ABC")});
    panel->AddRow({QStringLiteral("abc")});
    // ABC and abc count as one row, and the sort flag reads true.
    EXPECT_EQ(panel->value().rows.size(), 1);
    EXPECT_TRUE(panel->SortListBox());
}

TEST_F(SelectPanelTest, TheLookupButtonAsksTheFormForTheServedControl)
{
    show();
    QObject *asked = nullptr;
    int seenMessage = 0;
    struct Catcher : QObject {
        std::function<bool(QEvent *)> catcher;
        // The filter only watches; returning false lets the message reach the form.
        bool eventFilter(QObject *, QEvent *e) override { return catcher(e); }
    } catcher;
    catcher.catcher = [&](QEvent *e) {
        if (auto *m = dynamic_cast<WindowMessageEvent *>(e)) {
            seenMessage = m->message().msg;
            asked = m->message().control;
        }
        return false;
    };
    form->installEventFilter(&catcher);
    auto *button = static_cast<QWidget *>(panel->FindComponent(u"btnFinal")->object());
    // btnFinal sends LookupMessage to the form naming edFinal as the control, and focus moves to
    // edFinal.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(seenMessage, TSelectPanel::LookupMessage);
    EXPECT_EQ(asked, panel->edFinal());
    EXPECT_EQ(form->ActiveControl(), panel->edFinal());
}

TEST_F(SelectPanelTest, SavedListValueRoundTrips)
{
    panel->SetStyle(sp_Discrete);
    panel->AddRow({QStringLiteral("A")});
    panel->AddRow({QStringLiteral("B"), QStringLiteral("x")});
    const QString saved = panel->saveValue().text;
    // Each row is padded to the widest row's two cells, so A is saved as A Col End, with an empty
    // second cell.
    EXPECT_EQ(saved, QStringLiteral("sp_Discrete\x03" "A\x01\x04" "B\x01x\x04"));
    TSelectPanel copy(form);
    copy.SetStyle(sp_Discrete);
    EXPECT_EQ(copy.restoreValue(saved), QString());
    EXPECT_EQ(copy.value().rows, (QList<QStringList>{{"A", ""}, {"B", "x"}}));
    // The restored panel names its two columns Data1 and Data2.
    EXPECT_EQ(copy.ColumnCaptions()->list(), (QStringList{"Data1", "Data2"}));
}

TEST_F(SelectPanelTest, HorizontalLayoutSharesTheWidthBetweenTheEdits)
{
    const QRect area = panel->FindComponent(u"pnlRange")->object()->property("geometry").toRect();
    const int beginLabel = static_cast<TControl *>(panel->FindComponent(u"lbBegin"))->Width();
    const int endLabel = static_cast<TControl *>(panel->FindComponent(u"lbFinal"))->Width();
    // The edit width is the area width minus 2, both label widths, 2 times 23 and 8, split evenly
    // between the two edits; the area starts at x 2, 3 pixels below the caption height.
    const int editWidth = (area.width() - 2 - beginLabel - 2 * 23 - endLabel - 8) / 2;
    EXPECT_EQ(area.topLeft(), QPoint(2, panel->fontMetrics().height() + 3));
    EXPECT_EQ(panel->edBegin()->width(), editWidth);
    EXPECT_EQ(panel->edFinal()->width(), editWidth);
    EXPECT_EQ(panel->edBegin()->x(), 2 + beginLabel + 1);
}

TEST_F(SelectPanelTest, APanelReadWhileLoadingIsLaidOutWhenLoadingEnds)
{
    const auto placesOf = [](const TSelectPanel *shown) {
        QList<QRect> places;
        for (const char *name : {"pnlRange", "lbBegin", "edBegin", "lbFinal", "edFinal", "btnBegin", "btnFinal"})
            places << shown->FindComponent(QString::fromLatin1(name))->object()->property("geometry").toRect();
        return places;
    };
    panel->SetBounds(8, 8, 420, 60);
    panel->relayout();  // a hidden panel gets its resize event only when shown
    TSelectPanel *loaded = nullptr;
    {
        // A panel built and sized inside the loading scope must, once the scope ends, hold the
        // same child places as one laid out directly.
        LoadingScope loading(*form);
        loaded = new TSelectPanel(form);
        loaded->SetParent(form);
        loaded->SetBounds(8, 100, 420, 60);
    }
    EXPECT_EQ(placesOf(loaded), placesOf(panel));
}

TEST_F(SelectPanelTest, WordsAndHintsSetInABatchAreLaidOutOnceItEnds)
{
    const int editLeft = panel->edBegin()->x();
    {
        // Inside the batch, new words and hints do not move the edits.
        const ChangeBatch batch(panel);
        panel->BeginWords()->setList({QStringLiteral("A much longer first word"), QStringLiteral("From")});
        panel->SetHintWord(QStringLiteral("Choose a range"));
        EXPECT_EQ(panel->edBegin()->x(), editLeft) << "laid out only when the batch ends";
    }
    const int wordWidth = static_cast<TControl *>(panel->FindComponent(u"lbBegin"))->Width();
    // After the batch, the begin edit sits 2 plus the widened label plus 1 from the left, which is
    // further right because the long word widened the label.
    EXPECT_EQ(panel->edBegin()->x(), 2 + wordWidth + 1);
    EXPECT_GT(panel->edBegin()->x(), editLeft);
}

} // namespace
} // namespace ravlinc
