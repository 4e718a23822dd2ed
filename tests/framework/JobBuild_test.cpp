// The job record a window builds: the base header, the print date and the derived conditions,
// and the warnings that stop a job whose arrays are short or have holes.
#include "ConditionFieldsWindow.h"

#include "framework/ConditionValue.h"
#include "tests/common/EditionScope.h"

#include <gtest/gtest.h>

namespace ravlinc::test {
namespace {

// The fixture adds to the condition-field fixture the host and environment values that BuildJob
// copies into the job header. Each test calls BuildJob and then reads Job.JobRecord through item.
class JobBuildTest : public ConditionFieldsTest {
protected:
    // sp02 and edPrintDate are marked as date fields and given the same slashed year-month-day
    // mask, so both are collected as dates. The host values set here are the ones the header test
    // expects back, with the program code and the job kind returned upper-cased.
    void SetUp() override
    {
        ConditionFieldsTest::SetUp();
        window->SetDateFields(QStringLiteral("sp02"));
        window->SetDateFields(QStringLiteral("edPrintDate"));
        window->SetDateFields(QStringLiteral("sp02"));
        window->edPrintDate->SetEditMask(QStringLiteral("9999/99/99;1; "));
        window->sp02->SetEditMask(QStringLiteral("9999/99/99;1; "));
        window->Host.FProgramCode = QStringLiteral("ravlin");
        window->Env.ServerClassName = QStringLiteral("RAVLINS.Class1");
        window->Host.FCompanyID = QStringLiteral("C01");
        window->Host.FUserID = QStringLiteral("U01");
        window->Host.DbName = QStringLiteral("DEMO");
        window->Job.JobKind = QStringLiteral("r");
    }

    // part picks the section of the job record: 0 is the header, 1 holds each condition's label
    // and control name, and 2 holds each condition's value. index is the 1-based item within that
    // section.
    Variant item(int part, int index) const { return window->Job.JobRecord.at(part).at(index); }
};

// The range is typed end before begin and comes back ordered as 20240301 to 20240331. Dates are
// collected as eight digits with no separators. The discrete list keeps its code-and-name pairs in
// row order.
TEST_F(JobBuildTest, CollectsHeaderTextsAndValues)
{
    window->sp01->SetStyle(sp_Discrete);
    window->sp01->AddRow({QStringLiteral("S001"), QStringLiteral("北方电机")});
    window->sp01->AddRow({QStringLiteral("S002"), QStringLiteral("南方五金")});
    window->sp02->setBeginText(QStringLiteral("2024/03/31"));  // typed backwards
    window->sp02->setEndText(QStringLiteral("2024/03/01"));
    window->edPrintDate->SetText(QStringLiteral("2024/12/31"));
    ASSERT_TRUE(window->BuildJob());

    // These are header items 1 to 9. Item 7 is left out of the loop because it holds the build
    // time, so only its DateTime type is checked.
    const Variant header[] = {"RAVLIN", 9, 3, "C01", "U01", "DEMO", Variant(), "RAVLINS.Class1", "R"};
    // high() is the last index, so 2 means three sections numbered 0 to 2.
    EXPECT_EQ(window->Job.JobRecord.high(), 2);
    for (int index = 1; index <= 9; ++index) {
        if (index != 7) {
            EXPECT_EQ(item(0, index), header[index - 1]) << index;
        }
    }
    EXPECT_EQ(item(0, 7).type(), Variant::Type::DateTime);

    // The print date is condition 3, recorded by its label's caption and the edit's name.
    EXPECT_EQ(item(1, 3), Variant::list({QStringLiteral("制表日期"), QStringLiteral("edPrintDate")}));
    EXPECT_EQ(item(1, 1), Variant::list({QStringLiteral("委外厂商"), QStringLiteral("sp01")}));
    EXPECT_EQ(item(2, 1), ConditionValue::list({{QStringLiteral("S001"), QStringLiteral("北方电机")},
                                                {QStringLiteral("S002"), QStringLiteral("南方五金")}}));
    EXPECT_EQ(item(2, 2), ConditionValue::range(QStringLiteral("20240301"), QStringLiteral("20240331")));
    EXPECT_EQ(item(2, 3), Variant(QStringLiteral("20241231")));
    EXPECT_TRUE(window->Job.TextsCollected);
}

// A print date is collected only when it is complete and names a real day. Partial entries,
// 2024/02/30 and an all-blank field each give an empty string. The expected values show that type
// 2 is read month first, and that type 4's three-digit year 113 comes out as 2024.
TEST_F(JobBuildTest, PrintDateTypedPartlyOrImpossibleIsCollectedAsEmpty)
{
    const struct {
        int type;
        const char *separator, *mask, *text, *value;
    } cases[] = {
        {1, "/", "9999/99/99;1; ", "2024/  /  ", ""},
        {1, "/", "9999/99/99;1; ", "2024/  /05", ""},
        {1, "/", "9999/99/99;1; ", "2024/02/30", ""},
        {1, "/", "9999/99/99;1; ", "    /  /  ", ""},
        {2, "-", "99-99-9999;1; ", "12-31-2024", "20241231"},
        {4, "/", "999/99/99;1; ", "113/01/05", "20240105"},
        {3, ".", "99.99.9999;1; ", "  .03.2024", ""},
    };
    for (const auto &c : cases) {
        useDateType(c.type, c.separator);
        // The field is emptied before its mask changes, so the previous case's text is not carried
        // into the new mask.
        window->edPrintDate->SetText(QString());
        window->edPrintDate->SetEditMask(QLatin1String(c.mask));
        window->edPrintDate->SetText(QLatin1String(c.text));
        ASSERT_TRUE(window->BuildJob()) << c.text;
        EXPECT_EQ(item(2, 3), Variant(QLatin1String(c.value))) << c.text;
    }
}

// Typing only the year leaves the focus inside the date field, so no exit handling has run on it.
// With AutoConfirm on, BuildJob must still collect an empty date and raise no dialog.
TEST_F(JobBuildTest, PartlyTypedPrintDateOfAnAutoConfirmIsEmptyWithoutLeavingTheField)
{
    show();
    window->pages->SetActivePage(window->secondPage);
    typeInto(window->edPrintDate, QStringLiteral("2024"));
    ASSERT_TRUE(window->edPrintDate->hasFocus());
    window->Host.AutoConfirm = true;
    ASSERT_TRUE(window->BuildJob());
    EXPECT_EQ(item(2, 3), Variant(QString()));
    EXPECT_TRUE(dialogs.isEmpty());
}

// spoilTexts damages the condition-text array after it is built. Every case must stop the job with
// exactly one warning and leave JobRecord empty. W000002 reports the expected count 3 and the size
// given to redim. W000003 reports 3 and the index of the null or empty item.
TEST_F(JobBuildTest, ArraysOfTheWrongLengthOrWithHolesAreRefused)
{
    const struct {
        std::function<void(Variant &)> spoil;
        const char *warning;
    } cases[] = {
        {[](Variant &texts) { texts.redim(2); }, "W000002:选择条件文字|3|2"},
        {[](Variant &texts) { texts.redim(4); }, "W000002:选择条件文字|3|4"},
        {[](Variant &texts) { texts.item(2) = Variant::null(); }, "W000003:选择条件文字|3|2"},
        {[](Variant &texts) { texts.item(1) = Variant(); }, "W000003:选择条件文字|3|1"},
    };
    for (const auto &c : cases) {
        dialogs.clear();
        // The record is cleared so the emptiness check below reflects this case alone.
        window->Job.JobRecord = Variant();
        window->spoilTexts = c.spoil;
        EXPECT_FALSE(window->BuildJob()) << c.warning;
        ASSERT_EQ(dialogs.size(), 1) << c.warning;
        EXPECT_EQ(dialogs[0].text, QString::fromUtf8(c.warning));
        EXPECT_EQ(dialogs[0].type, mtWarning);
        EXPECT_TRUE(window->Job.JobRecord.isEmpty());
    }
}

TEST_F(JobBuildTest, HeaderAndValueWarningsNameTheirSections)
{
    // The warning gives the expected size 12 and the first unfilled item, 10, under the
    // environment section name.
    window->Job.HeaderSize = 12;  // a level above fills items 10 to 12; this one does not
    EXPECT_FALSE(window->BuildJob());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].text, QStringLiteral("W000003:环境设置|12|10"));

    dialogs.clear();
    window->Job.HeaderSize = 9;
    // Shortening the values to one element while there are three conditions reports W000002 with 3
    // and 1.
    window->spoilValues = [](Variant &values) { values.redim(1); };
    EXPECT_FALSE(window->BuildJob());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].text, QStringLiteral("W000002:选择条件信息|3|1"));

    dialogs.clear();
    // The failure is the same, but the section name in the warning follows the edition while the
    // code and the numbers stay unchanged.
    const ravlinc::test::EditionScope scope(Edition::v72());  // fixed labels, no language files
    EXPECT_FALSE(window->BuildJob());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].text, QStringLiteral("W000002:選擇條件資料|3|1"));
}

TEST_F(JobBuildTest, NothingToCollectIsSaidOnce)
{
    // With no header items there is nothing to collect, and only one information dialog may appear
    // rather than one per section.
    window->Job.HeaderSize = 0;
    EXPECT_FALSE(window->BuildJob());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs[0].text.startsWith(QStringLiteral("I000003:"))) << dialogs[0].text.toStdString();
    EXPECT_EQ(dialogs[0].type, mtInformation);
}

// Without the print date's label, collection fails. The log then records error 000030, whose
// argument begins with the I000011 message.
TEST_F(JobBuildTest, APrintDateWithoutItsLabelFailsWithTheCollectionMessage)
{
    window->lblToday->Free();
    EXPECT_FALSE(window->BuildJob());
    EXPECT_TRUE(window->Log.Messages.codes().startsWith(QStringLiteral("E;000030;I000011:")));
}

} // namespace
} // namespace ravlinc::test
