// Date fields driven as the user drives them: masks on entering, the check on leaving with the
// focus kept on an impossible date, the displaced handlers, and the field lists.
#include "ConditionFieldsWindow.h"

#include "platform/widgets/PropertyAccess.h"
#include "tests/common/EditionScope.h"

#include <gtest/gtest.h>

namespace ravlinc::test {
namespace {

// Each test starts with meDate carrying a handler of its own and with two date lists declared, the
// second after the first.
class DateFieldsTest : public ConditionFieldsTest {
protected:
    void SetUp() override
    {
        ConditionFieldsTest::SetUp();
        // This handler is installed before the lists are declared, so it is the handler the date
        // hook takes over. The tests count its later runs through ownExits.
        window->meDate->setEventHandler(u"OnExit", Event([this](QObject *, EventArgs &) { ++ownExits; }));
        window->SetDateFields(QStringLiteral("edPrintDate"));
        // This list does not name edPrintDate, so the list declared just before is kept after it,
        // giving sp02,meDate,edPlain,edPrintDate.
        window->SetDateFields(QStringLiteral("sp02,meDate,edPlain"));
    }

    int ownExits = 0;
};

TEST_F(DateFieldsTest, DerivedListAddsToThePrintDateAndHooksEachControlOnce)
{
    EXPECT_EQ(window->Fields.DateFields, QStringLiteral("sp02,meDate,edPlain,edPrintDate"));
    for (TControl *control : {static_cast<TControl *>(window->sp02), static_cast<TControl *>(window->meDate),
                              static_cast<TControl *>(window->edPrintDate)}) {
        EXPECT_TRUE(GetMethodPropByName(control, QStringLiteral("OnEnter")) == window->OnDateFieldEnter);
        EXPECT_TRUE(GetMethodPropByName(control, QStringLiteral("OnExit")) == window->OnDateFieldExit);
    }
    // Being a panel, sp02 is also switched to date values in the year-month-day form.
    EXPECT_EQ(window->sp02->ValueType(), vt_Date);
    EXPECT_EQ(window->sp02->DateType(), dt_YYYYMMDD);
    // A reordered list without the print date puts the named controls first, then keeps the rest
    // of the earlier list in its old order: edPlain, then edPrintDate.
    window->SetDateFields(QStringLiteral("meDate,sp02"));
    EXPECT_EQ(window->Fields.DateFields, QStringLiteral("meDate,sp02,edPlain,edPrintDate"));

    // A list naming the print date replaces the old one: the controls it drops get their own
    // handlers back.
    window->SetDateFields(QStringLiteral("edPrintDate,meDate"));
    EXPECT_EQ(window->Fields.DateFields, QStringLiteral("edPrintDate,meDate"));
    // sp02 had no OnExit of its own, so dropping it leaves the event unassigned.
    EXPECT_FALSE(GetMethodPropByName(window->sp02, QStringLiteral("OnExit")).assigned());
    window->SetDateFields(QStringLiteral("edPrintDate"));
    // With meDate dropped too, the handler set in SetUp is back on the control, and firing OnExit
    // runs it exactly once.
    window->meDate->fire(u"OnExit");
    EXPECT_EQ(ownExits, 1);
}

TEST_F(DateFieldsTest, EnteringGivesMasksAndKeepsWhatThePlainEditHolds)
{
    // Type 4 with '/' has a three-digit year. meDate gets the mask, while the plain edit gets the
    // blank pattern as its text.
    useDateType(4, "/");
    show();
    QTest::mouseClick(window->meDate, Qt::LeftButton);
    EXPECT_EQ(window->meDate->EditMaskText(), QStringLiteral("999/99/99;1; "));
    QTest::mouseClick(window->edPlain, Qt::LeftButton);
    EXPECT_EQ(window->edPlain->Text(), QStringLiteral("   /  /  "));
    // Re-entering the plain edit does not overwrite text it already holds with the blank pattern.
    window->edPlain->SetText(QStringLiteral("113/1/5"));
    QTest::mouseClick(window->sp01->edBegin(), Qt::LeftButton);
    QTest::mouseClick(window->edPlain, Qt::LeftButton);
    EXPECT_EQ(window->edPlain->Text(), QStringLiteral("113/1/5"));
    // Entering a panel's begin edit sets the mask on the panel itself.
    QTest::mouseClick(window->sp02->edBegin(), Qt::LeftButton);
    EXPECT_EQ(window->sp02->EditMask(), QStringLiteral("999/99/99;1; "));
}

TEST_F(DateFieldsTest, LeavingWithAnImpossibleDateKeepsTheFocusThere)
{
    show();
    // The digits fill the mask as February 30th, a shape the exit check refuses.
    typeInto(window->meDate, QStringLiteral("20240230"));
    QTest::mouseClick(window->edPlain, Qt::LeftButton);
    EXPECT_EQ(window->ActiveControl(), window->meDate);
    EXPECT_TRUE(window->meDate->hasFocus());
    EXPECT_TRUE(window->Fields.CheckFailed);
    // A refused exit never reaches meDate's own OnExit.
    EXPECT_EQ(ownExits, 0);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].type, mtError);
    // Besides the dialog, the error is logged under its catalogue code.
    EXPECT_TRUE(window->Log.Messages.codes().contains(QStringLiteral("E;000005")));

    // Put right, the field lets the focus go and its own handler runs once.
    dialogs.clear();
    // 2024 is a leap year, so February 29th passes.
    typeInto(window->meDate, QStringLiteral("20240229"));
    QTest::mouseClick(window->edPlain, Qt::LeftButton);
    EXPECT_EQ(window->ActiveControl(), window->edPlain);
    EXPECT_FALSE(window->Fields.CheckFailed);
    EXPECT_EQ(ownExits, 1);
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(DateFieldsTest, LeavingAPanelChecksBothBoundsAndFocusesTheFirstBadOne)
{
    show();
    typeInto(window->sp02->edBegin(), QStringLiteral("20240101"));
    // Only the final bound is bad, month 13. The text check holds only if the focus landed on
    // edFinal, shown with the mask's separators.
    typeInto(window->sp02->edFinal(), QStringLiteral("20241301"));
    QTest::mouseClick(window->meDate, Qt::LeftButton);
    TMaskEdit *focused = window->sp02->edBegin()->hasFocus() ? window->sp02->edBegin() : window->sp02->edFinal();
    EXPECT_TRUE(focused->hasFocus());
    EXPECT_EQ(focused->Text(), QStringLiteral("2024/13/01"));
    EXPECT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(window->Fields.CheckFailed);
}

TEST_F(DateFieldsTest, LeavingForCancelChecksNothing)
{
    show();
    typeInto(window->meDate, QStringLiteral("20240230"));
    // Moving to Cancel skips the date check, so no dialog appears and the focus goes to the
    // button.
    QTest::mouseClick(window->btnCancel, Qt::LeftButton);
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(window->ActiveControl(), window->btnCancel);
}

TEST_F(DateFieldsTest, AControlThatHoldsNoDateGetsTheDevelopersMessage)
{
    // chkAll holds no date, so both checks return false and each shows one message naming the
    // accepted control types.
    EXPECT_FALSE(window->CheckDateField(window->chkAll, false));
    EXPECT_FALSE(window->CheckYearMonthField(window->chkAll, true));
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_TRUE(dialogs[0].text.startsWith(QStringLiteral("判断日期的函数第一个参数错误")));
    EXPECT_TRUE(dialogs[0].text.endsWith(QStringLiteral("\rTSelectPanel, TMaskedit, TEdit")));
    EXPECT_TRUE(dialogs[1].text.startsWith(QStringLiteral("判断年月的函数第一个参数错误")));

    // The edition without language files names the control types in its fixed text.
    dialogs.clear();
    const ravlinc::test::EditionScope scope(Edition::v72());
    EXPECT_FALSE(window->CheckDateField(window->chkAll, false));
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].text, QStringLiteral("判斷日期的函數第一個參數錯誤, 只能傳下列三種物件:\rTSelectPanel, TMaskedit, TEdit"));
}

TEST_F(DateFieldsTest, YearMonthFieldsTakeTheYearMonthMaskAndRefuseMonthThirteen)
{
    useDateType(2, "-");
    window->SetYearMonthFields(QStringLiteral("edNote"));  // no such control: skipped
    window->SetDateFields(QStringLiteral("edPrintDate"));
    window->SetYearMonthFields(QStringLiteral("meDate"));
    show();
    QTest::mouseClick(window->meDate, Qt::LeftButton);
    // Type 2 with '-' puts the month before the year: mask 99-9999.
    EXPECT_EQ(window->meDate->EditMaskText(), QStringLiteral("99-9999;1; "));
    const struct {
        const char *typed;
        bool sound;
    } cases[] = {{"132024", false}, {"022024", true}, {"", true}, {"02", false}};
    for (const auto &c : cases) {
        // The text is cleared before each case, so typing starts from an empty mask.
        window->meDate->SetText(QString());
        typeInto(window->meDate, QLatin1String(c.typed));
        EXPECT_EQ(window->CheckYearMonthField(window->meDate, false), c.sound) << c.typed;
    }
}

TEST_F(DateFieldsTest, ThePageChangeCheckRunsTheExitOfTheActivePanel)
{
    show();
    typeInto(window->sp02->edBegin(), QStringLiteral("20240230"));
    // The panel's exit check runs while the focus stays where it is. A bad begin date sets
    // CheckFailed and keeps the focus on it.
    window->CheckActiveControlExit();
    EXPECT_TRUE(window->Fields.CheckFailed);
    EXPECT_TRUE(window->sp02->edBegin()->hasFocus());
    // February 28th is valid, so the second call clears CheckFailed.
    typeInto(window->sp02->edBegin(), QStringLiteral("20240228"));
    window->CheckActiveControlExit();
    EXPECT_FALSE(window->Fields.CheckFailed);
}

TEST(DateDisplayYearMonth, ReadsTypedYearMonthsIntoTheInternalForm)
{
    const struct {
        int type;
        const char *separator, *text, *ym;
    } cases[] = {
        {1, "/", "2024/03", "202403"}, {2, "-", "03-2024", "202403"}, {3, ".", " 3.2024", "202403"},
        {4, "/", "113/01", "202401"},  {1, "/", "    /  ", ""},       {1, "/", "2024/  ", "2024/  "},
        {1, "/", "abc", "abc"},        {8, "/", "2024/03", ""},
    };
    // Type 4 adds 1911 to the year, so 113/01 becomes 202401. A blank mask gives an empty result,
    // partly typed or unreadable text comes back unchanged, and type 8 gives an empty result.
    for (const auto &c : cases)
        EXPECT_EQ(DateDisplay(c.type, QLatin1String(c.separator)).toYM(QLatin1String(c.text)), QLatin1String(c.ym))
            << c.type << " " << c.text;
}

} // namespace
} // namespace ravlinc::test
