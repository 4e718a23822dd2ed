/*
 * Drives the Com_F2Window service's modal windows: each test first queues its key or mouse steps
 * with whenModalShown, then makes the blocking call, which answers once those steps close the
 * window. F2GetData answers chosen grid rows as arrays, ShowInputDay a yyyyMMdd text, GetPhrase a
 * phrase; cancelling answers empty.
 */
#include "ModalDriver.h"
#include "WorkCenterFixture.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace ravlinc::workcenter::test {
namespace {

// The lookup array as the report windows build it.
Variant lookupRequest(const char *table, const char *number, const Variant &keys, bool listWanted, const char *filter,
                      const QString &accessList = {})
{
    // Nineteen elements; only table, number, keys, list flag, filter and access list vary between
    // tests.
    return Variant::list({table, number, keys, listWanted, filter, "DEMO", "DEMODB", 0, 1, false, 9, "", "", "",
                          accessList, true, true, Variant(), "DS"});
}

class F2Window : public WorkCenterFixture {
protected:
    Variant lookup(const Variant &request)
    {
        return service("Com_F2Window")->call(QStringLiteral("F2GetData"), {request});
    }
    Variant inputDay(std::initializer_list<Variant> args)
    {
        return service("Com_F2Window")->call(QStringLiteral("ShowInputDay"), args);
    }
};

void clickRow(QTableWidget *grid, int row)
{
    // visualRect is in viewport coordinates, so the click goes to the viewport at the centre of
    // the row's first cell.
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

TEST_F(F2Window, TheFilterIsPresetAndReturnTakesTheFirstRowAsAnArrayOfRows)
{
    whenModalShown([](QWidget *window) {
        EXPECT_EQ(child<QLineEdit>(window, "edFilter")->text(), QStringLiteral("S0002"));
        // Return sent to the focused widget accepts the first row, the one the preset filter
        // leaves.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    const Variant answer = lookup(lookupRequest("PURMA", "01", Variant::list({""}), false, "S0002"));
    // Even one choice answers an array of rows, each a zero-based array with at least four
    // columns.
    ASSERT_TRUE(answer.isArray());
    ASSERT_EQ(answer.count(), 1);
    const Variant row = answer.at(0);
    ASSERT_TRUE(row.isArray());
    EXPECT_EQ(row.low(), 0);
    EXPECT_EQ(row.at(0).toString(), QStringLiteral("S0002"));
    EXPECT_GE(row.count(), 4);
}

TEST_F(F2Window, TypingFiltersTheRowsAndArrowKeysChoose)
{
    whenModalShown([](QWidget *window) {
        auto *grid = child<QTableWidget>(window, "grdRows");
        EXPECT_EQ(grid->rowCount(), 320);
        QTest::keyClicks(child<QLineEdit>(window, "edFilter"), QStringLiteral("S001"));
        // Down in the filter hands the focus to the grid; a second Down and Return there answer
        // S0011.
        QTest::keyClick(child<QLineEdit>(window, "edFilter"), Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), grid);
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Return);
    });
    const Variant answer = lookup(lookupRequest("purma", "01", Variant::list({""}), false, ""));
    ASSERT_EQ(answer.count(), 1);
    EXPECT_EQ(answer.at(0).at(0).toString(), QStringLiteral("S0011"));
}

TEST_F(F2Window, MultipleChoiceAnswersEveryClickedRowInListOrder)
{
    whenModalShown([](QWidget *window) {
        auto *grid = child<QTableWidget>(window, "grdRows");
        // Clicked in the order 3 then 1, yet the answer lists row 1 (DS) first, in grid order.
        clickRow(grid, 3);
        clickRow(grid, 1);
        QTest::mouseClick(child<QPushButton>(window, "btnOk"), Qt::LeftButton);
    });
    const Variant answer = lookup(lookupRequest("XQTMA", "04", Variant(), true, ""));
    ASSERT_EQ(answer.count(), 2);
    EXPECT_EQ(answer.at(0).at(0).toString(), QStringLiteral("DS"));
    EXPECT_EQ(answer.at(1), Variant::list({"WANGFANG", "王芳", "13800000004", "wangfang@demo.example"}));
}

TEST_F(F2Window, CancelAnswersUnassigned)
{
    // Escape on a single choice and the Cancel button on a multiple choice both answer an empty
    // value.
    whenModalShown([](QWidget *window) { QTest::keyClick(window, Qt::Key_Escape); });
    EXPECT_TRUE(lookup(lookupRequest("PURMA", "01", Variant::list({""}), false, "")).isEmpty());
    whenModalShown([](QWidget *window) { QTest::mouseClick(child<QPushButton>(window, "btnCancel"), Qt::LeftButton); });
    EXPECT_TRUE(lookup(lookupRequest("PURMA", "01", Variant::list({""}), true, "")).isEmpty());
}

TEST_F(F2Window, FooterLookupIsByTypeWithTheLinesFromColumnTwo)
{
    whenModalShown([](QWidget *window) {
        EXPECT_EQ(child<QTableWidget>(window, "grdRows")->rowCount(), 3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    // Key "2" selects three rows; the chosen row has its code in column 0 and label texts at
    // columns 2 and 4.
    const Variant row = lookup(lookupRequest("CMSMS", "01", Variant::list({"2"}), false, "")).at(0);
    EXPECT_EQ(row.at(0).toString(), QStringLiteral("S01"));
    EXPECT_EQ(row.at(2).toString(), QStringLiteral("制表:"));
    EXPECT_EQ(row.at(4).toString(), QStringLiteral("核准:"));
}

TEST_F(F2Window, TheDataAccessListLimitsTheSupplierRows)
{
    whenModalShown([](QWidget *window) {
        EXPECT_EQ(child<QTableWidget>(window, "grdRows")->rowCount(), 2);
        QTest::keyClick(window, Qt::Key_Escape);
    });
    // The access list, its fields separated by \x03 characters, cuts the 320 suppliers to the two
    // rows the grid shows.
    lookup(lookupRequest("PURMA", "01", Variant::list({""}), true, "",
                         QStringLiteral("SUPPLIER\x03" "2\x03" "S0005\x03" "S0007\x03")));
}

TEST_F(F2Window, AnUnknownTableRaises)
{
    // No window steps are queued, since the call is expected to throw before any window shows.
    EXPECT_THROW(lookup(lookupRequest("NOTABLE", "01", Variant(), false, "")), AutomationError);
}

TEST_F(F2Window, TheDatePickerStartsOnTheGivenDayAndKeysMoveIt)
{
    whenModalShown([](QWidget *window) {
        auto *calendar = child<QCalendarWidget>(window, "calDate");
        EXPECT_EQ(calendar->selectedDate(), QDate(2026, 2, 15));
        QWidget *view = QApplication::focusWidget();
        // Right moves the selection one day on, so Return answers the day after the start.
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Return);
    });
    EXPECT_EQ(inputDay({false, "20260215", "DEMODB"}).toString(), QStringLiteral("20260216"));
}

TEST_F(F2Window, TheDatePickerTakesOneArrayOfThreeAndShowsRocYears)
{
    whenModalShown([](QWidget *window) {
        // The three arguments may come as one array; the label shows the Minguo year, the
        // Gregorian year less 1911, then month and day.
        EXPECT_EQ(child<QLabel>(window, "lblDate")->text(), QStringLiteral("115/02/15"));
        QTest::mouseClick(child<QPushButton>(window, "btnOk"), Qt::LeftButton);
    });
    EXPECT_EQ(inputDay({Variant::list({true, "20260215", "DEMODB"})}).toString(), QStringLiteral("20260215"));
}

TEST_F(F2Window, AStartThatIsNoDateMeansToday)
{
    // Seven digits, a day past the month's end, a slash form, letters and an empty text all fall
    // back to today.
    for (const char *start : {"", "2026021", "20260230", "15/02/15", "abcdefgh"}) {
        whenModalShown([](QWidget *window) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Return); });
        EXPECT_EQ(inputDay({false, start, "DEMODB"}).toString(), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")))
            << start;
    }
}

TEST_F(F2Window, CancellingTheDatePickerAnswersEmpty)
{
    whenModalShown([](QWidget *window) { QTest::keyClick(window, Qt::Key_Escape); });
    const Variant answer = inputDay({false, "20260215", "DEMODB"});
    EXPECT_TRUE(answer.isText());
    EXPECT_EQ(answer.toString(), QString());
}

TEST_F(F2Window, ThePhrasePickerOffersTheUsersPhrasesAndEveryonesAndCancelIsEmpty)
{
    whenModalShown([](QWidget *window) {
        auto *list = child<QListWidget>(window, "lstPhrases");
        // The user's phrases and everyone's make four; Down then Return picks the second.
        EXPECT_EQ(list->count(), 4);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("演示用语"));
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    auto f2 = service("Com_F2Window");
    // The user code is matched regardless of case: "ds" here, "DS" below.
    EXPECT_EQ(f2->call(QStringLiteral("GetPhrase"), {"ds", "DEMODB", 0}).toString(), QStringLiteral("请尽快处理"));
    whenModalShown([](QWidget *window) { QTest::keyClick(window, Qt::Key_Escape); });
    EXPECT_EQ(f2->call(QStringLiteral("GetPhrase"), {"DS", "DEMODB", 0}).toString(), QString());
}

TEST_F(F2Window, EveryControlOfTheHostsWindowsHasAName)
{
    whenModalShown([](QWidget *window) {
        // Only direct children are checked; child<>() lookups in these tests find controls by
        // these names.
        for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            EXPECT_FALSE(control->objectName().isEmpty()) << control->metaObject()->className();
        QTest::keyClick(window, Qt::Key_Escape);
    });
    lookup(lookupRequest("PURMA", "01", Variant(), false, ""));
}

} // namespace
} // namespace ravlinc::workcenter::test
