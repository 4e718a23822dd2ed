// The base condition window's keyboard, driven by real key events on a shown window.

#include "tests/framework/BaseGeneFixture.h"

#include "controls/ExtPageControl.h"
#include "framework/HelpTopic.h"
#include "platform/core/DispatchTable.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/MaskEdit.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/TabSheet.h"

#include <QApplication>
#include <QTest>

namespace ravlinc::test {
namespace {

// The window is shown and active, with a three-line memo and an edit added to the first page. The
// memo is first in tab order, so every test starts with the focus in the memo on page 0.
class BaseGeneKeys : public BaseGeneFixture {
protected:
    void SetUp() override
    {
        BaseGeneFixture::SetUp();
        createWindow();
        page1 = window->component<TTabSheet>(u"tsOption1");
        memo = new TMemo(window);
        memo->SetName(QStringLiteral("meNote"));
        memo->SetParent(page1);
        memo->SetBounds(8, 8, 200, 60);
        // With tab order 0, the memo is the first control of the page. The showing test expects
        // this control to get the focus.
        memo->SetTabOrder(0);
        memo->SetText(QStringLiteral("one\ntwo\nthree"));
        edit = new TEdit(window);
        edit->SetName(QStringLiteral("edNext"));
        edit->SetParent(page1);
        edit->SetBounds(8, 80, 100, 21);
        edit->SetTabOrder(1);
        // Opened through the fixture, inside a host call scope, before the window is shown.
        ASSERT_TRUE(open());
        window->Show();
        // The fixture's press sends keys to the widget that has the focus, so the window must be
        // active before any key is pressed.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Focuses the memo and puts the caret at the end of a zero-based line. For example, 1 puts it
    // after "two".
    void caretToLine(int line)
    {
        memo->SetFocus();
        QTextCursor cursor = memo->textCursor();
        cursor.movePosition(QTextCursor::Start);
        // From the start, the cursor moves down one block per line. Asking for a line past the
        // last one leaves the cursor on the last block.
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::MoveAnchor, line);
        // With the caret at the line end, an Enter that breaks the line adds an empty line and
        // does not split the text.
        cursor.movePosition(QTextCursor::EndOfBlock);
        memo->setTextCursor(cursor);
    }

    int activePage() const { return window->pgOption()->ActivePageIndex(); }

    TTabSheet *page1 = nullptr;
    TMemo *memo = nullptr;
    TEdit *edit = nullptr;
};

TEST_F(BaseGeneKeys, ShowingActivatesTheFirstPageFocusesItsFirstControlAndSetsTheCaption)
{
    EXPECT_EQ(activePage(), 0);
    EXPECT_EQ(window->ActiveControl(), memo);
    // The caption is the environment's window title followed by the demo company's name in
    // brackets.
    EXPECT_EQ(window->Caption(), window->Env.WindowTitle + QStringLiteral("[演示公司]"));
}

TEST_F(BaseGeneKeys, CtrlPageKeysAndCtrlTabSwitchPages)
{
    press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(activePage(), 1);
    // Turning the page also moves the focus to the second page's first control, the print date
    // edit.
    EXPECT_EQ(window->ActiveControl(), window->edPrintDate());
    press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(activePage(), 0);
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(activePage(), 1);
    // Qt delivers Shift+Tab as Key_Backtab, so the key is sent with both Ctrl and Shift.
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(activePage(), 0);
}

TEST_F(BaseGeneKeys, PageKeysWithoutCtrlReachTheControl)
{
    caretToLine(2);
    press(Qt::Key_PageUp);
    EXPECT_EQ(activePage(), 0);
    EXPECT_EQ(memo->CaretLine(), 0);
}

TEST_F(BaseGeneKeys, APageChangeIsRefusedWhileACheckFailed)
{
    // While a check has failed, Ctrl+PageDown leaves the page at 0.
    window->Fields.CheckFailed = true;
    press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(activePage(), 0);
}

// The exit handler counts its calls and marks the check as failed. With quiet messages on, the
// page change first runs the focused control's exit check exactly once and switches quiet messages
// off. The failure that check reports then keeps page 0.
TEST_F(BaseGeneKeys, WhileMessagesAreQuietThePageChangeRunsTheExitCheckFirst)
{
    int checks = 0;
    memo->setEventHandler(u"OnExit", Event([&](QObject *, EventArgs &) {
        ++checks;
        window->Fields.CheckFailed = true;
    }));
    memo->SetFocus();
    window->Log.QuietMessages = true;
    press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(window->Log.QuietMessages);
    EXPECT_EQ(activePage(), 0);
}

TEST_F(BaseGeneKeys, EnterBreaksTheFirstTwoLinesOfAMemoAndLeavesFromTheThird)
{
    caretToLine(1);
    press(Qt::Key_Return);
    EXPECT_EQ(memo->Lines()->Count(), 4);
    EXPECT_EQ(window->ActiveControl(), memo);
    caretToLine(3);
    press(Qt::Key_Return);
    EXPECT_EQ(memo->Lines()->Count(), 4);
    EXPECT_EQ(window->ActiveControl(), edit);
}

TEST_F(BaseGeneKeys, EnterOnAPageEndControlTurnsThePage)
{
    // PageEndControls marks controls on which Enter turns to the next page, here from page 0 to
    // page 1.
    window->Fields.PageEndControls << edit;
    edit->SetFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(activePage(), 1);
    // The last page stays.
    window->Fields.PageEndControls << window->edPrintDate();
    window->edPrintDate()->SetFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(activePage(), 1);
}

TEST_F(BaseGeneKeys, EnterInAPageEndMemoKeepsItsFirstLines)
{
    window->Fields.PageEndControls << memo;
    caretToLine(0);
    press(Qt::Key_Return);
    EXPECT_EQ(activePage(), 0);
    EXPECT_EQ(memo->Lines()->Count(), 4);
    caretToLine(2);
    press(Qt::Key_Return);
    EXPECT_EQ(activePage(), 1);
    EXPECT_EQ(memo->Lines()->Count(), 4);
}

// The grid has 3 columns and 2 rows, with one fixed column and one fixed row, so the only editable
// cells are (1,1) and (1,2). Enter moves from column 1 to column 2. Enter on that last cell
// appends row 2 and goes to its first editable column, 1, and the grid keeps the focus.
TEST_F(BaseGeneKeys, EnterInAGridWalksTheCellsAndAddsARowAtTheEnd)
{
    auto *grid = new TStringGrid(window);
    grid->SetParent(page1);
    grid->SetBounds(8, 110, 200, 80);
    grid->SetColCount(3);
    grid->SetRowCount(2);
    grid->SetFixedCols(1);
    grid->SetFixedRows(1);
    grid->SetFocus();
    grid->setCurrentCell(1, 1);
    press(Qt::Key_Return);
    EXPECT_EQ(grid->Col(), 2);
    press(Qt::Key_Return);
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(window->ActiveControl(), grid);
}

TEST_F(BaseGeneKeys, EscapeClosesTheWindow)
{
    press(Qt::Key_Escape);
    // Escape posts the close, so it runs only once events are processed. The QPointer then reads
    // null.
    settle();
    EXPECT_FALSE(window);
}

TEST_F(BaseGeneKeys, TheLookupMessageFocusesTheControl)
{
    // The message is sent straight to the window with the control as its last parameter, and that
    // control receives the focus.
    SendMessage(window, WM_LOOKUP_REQUEST, 0, edit);
    EXPECT_EQ(window->ActiveControl(), edit);
}

TEST_F(BaseGeneKeys, CtrlAltVShowsTheModuleFileProperties)
{
    // Ctrl+Alt+V presents exactly one message, and it names the module file. Adding Shift to the
    // same keys presents nothing more.
    press(Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(shownMessages.size(), 1);
    EXPECT_TRUE(shownMessages.first().contains(QStringLiteral("RAVLINC.so")));
    press(Qt::Key_V, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(shownMessages.size(), 1);
}

TEST_F(BaseGeneKeys, F1AsksTheHostForTheReportsHelp)
{
    // A dispatch table with only CallHelp replaces the demo host, so the argument F1 passes can be
    // captured.
    auto host = std::make_shared<DispatchTable>(QStringLiteral("HelpHost"));
    Variant asked;
    host->method(QStringLiteral("CallHelp"), [&asked](VariantList &args) {
        asked = args.value(0);
        return Variant(true);
    });
    window->SetHostServices(Variant(AutomationPtr(host)));
    // For PURR17 the host receives the first three letters, "PUR", and the topic "12170000", the
    // same topic HelpTopic::of gives for that code below.
    window->Host.FProgramCode = QStringLiteral("PURR17");
    press(Qt::Key_F1);
    ASSERT_TRUE(asked.isArray());
    EXPECT_EQ(asked.at(0).toString(), QStringLiteral("PUR"));
    EXPECT_EQ(asked.at(1).toString(), QStringLiteral("12170000"));
}

struct TopicCase {
    const char *code;
    const char *topic;
};

// Lower-case codes map the same as upper-case ones. Some codes have no topic, and a two-letter
// code gives an empty topic.
TEST(HelpTopic, ByTheProgramCode)
{
    const TopicCase cases[] = {
        {"PURR17", "12170000"}, {"PURB05", "13050000"}, {"PURL01", ""},     {"INVAR3", "62R30000"},
        {"INVAQ1", ""},         {"MOCMB2", "83B20000"}, {"purr17", "12170000"}, {"AB", ""},
    };
    for (const TopicCase &c : cases)
        EXPECT_EQ(HelpTopic::of(QLatin1String(c.code)), QLatin1String(c.topic)) << c.code;
}

} // namespace
} // namespace ravlinc::test
