/*
 * Tests DateDisplay, which turns a date type and separator into masks, blank mask texts and the
 * internal year-month-day form. Also tests ConditionValue, which packs a date range or a select
 * panel's contents into one condition value.
 */
#include "framework/ConditionValue.h"
#include "framework/DateDisplay.h"

#include <gtest/gtest.h>

namespace ravlinc {
namespace {

TEST(DateDisplay, MasksAndBlankTextsFollowTheDateType)
{
    const struct {
        int type;
        const char *separator;
        const char *dateMask, *yearMonthMask, *blankDate, *blankYearMonth;
    } cases[] = {
        {1, "/", "9999/99/99;1; ", "9999/99;1; ", "    /  /  ", "    /  "},
        {2, "-", "99-99-9999;1; ", "99-9999;1; ", "  -  -    ", "  -    "},
        {3, ".", "99.99.9999;1; ", "99.9999;1; ", "  .  .    ", "  .    "},
        {4, "/", "999/99/99;1; ", "999/99;1; ", "   /  /  ", "   /  "},  // room for today's ROC years
        {5, "/", "999/99/99;1; ", "999/99;1; ", "   /  /  ", "   /  "},
        {9, "/", "/99/99;1; ", "/99;1; ", "/  /  ", "/  "},
    };
    for (const auto &c : cases) {
        const DateDisplay display(c.type, QString::fromUtf8(c.separator));
        EXPECT_EQ(display.dateMask(), QString::fromUtf8(c.dateMask)) << c.type;
        EXPECT_EQ(display.yearMonthMask(), QString::fromUtf8(c.yearMonthMask)) << c.type;
        EXPECT_EQ(display.blankDate(), QString::fromUtf8(c.blankDate)) << c.type;
        EXPECT_EQ(display.blankYearMonth(), QString::fromUtf8(c.blankYearMonth)) << c.type;
    }
}

TEST(DateDisplay, ReadsTypedDatesIntoTheInternalForm)
{
    const struct {
        int type;
        const char *separator, *text, *ymd;
    } cases[] = {
        {1, "/", "2024/03/05", "20240305"},
        {2, "-", "12-31-2024", "20241231"},
        {3, "/", "05/03/2024", "20240305"},
        {4, "/", "113/01/05", "20240105"},
        {5, "/", "113/1/5", "20240105"},
        {1, "/", " 2024/ 3/ 5 ", "20240305"},
        {1, "/", "    /  /  ", ""},
        {1, "/", "", ""},
        {1, "/", "2024/  /  ", "2024/  /  "},  // partly typed: left for the caller to refuse
        {1, "/", "2024/03", "2024/03"},
        {1, "/", "2024/02/30", "20240230"},  // impossible, but in the form; the check refuses it
        {7, "/", "2024/03/05", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DateDisplay(c.type, QString::fromUtf8(c.separator)).toYMD(QString::fromUtf8(c.text)),
                  QString::fromUtf8(c.ymd))
            << c.text;
}

TEST(ConditionValue, DateRangeTypedBackwardsIsStoredInOrder)
{
    const DateDisplay display(1, QStringLiteral("/"));
    // Bounds typed backwards come out ordered, low first: 20240101 then 20241231.
    const Variant value = ConditionValue::dateRange(display, QStringLiteral("2024/12/31"), QStringLiteral("2024/01/01"));
    EXPECT_EQ(value, Variant::list({QString(QChar(4)), QStringLiteral("20240101"), QStringLiteral("20241231")}));
    // A blank final bound becomes an empty string, while the begin bound keeps first place.
    const Variant open = ConditionValue::dateRange(display, QStringLiteral("2024/12/31"), QStringLiteral("    /  /  "));
    EXPECT_EQ(open, Variant::list({QString(QChar(4)), QStringLiteral("20241231"), QString()}));
}

TEST(ConditionValue, PanelGivesRangeOrRowsByWhatItOffers)
{
    SelectPanelValue panel;
    panel.style = sp_UserChoice;
    panel.userChoice = false;
    panel.beginText = QStringLiteral("A");
    panel.rows = {{QStringLiteral("S01"), QStringLiteral("Supplier one")}, {QStringLiteral("S02"), QStringLiteral("Two")}};
    // With userChoice false, the panel gives a leading item and then one list per row, so two rows
    // make three items.
    const Variant rows = ConditionValue::ofPanel(panel);
    ASSERT_EQ(rows.count(), 3);
    EXPECT_EQ(rows.at(0), Variant(QString(QChar(5))));
    EXPECT_EQ(rows.at(2), Variant::list({QStringLiteral("S02"), QStringLiteral("Two")}));
    panel.userChoice = true;
    // With userChoice true, the rows are ignored and the begin text becomes an open range in the
    // same form as a date range.
    EXPECT_EQ(ConditionValue::ofPanel(panel), Variant::list({QString(QChar(4)), QStringLiteral("A"), QString()}));
}

} // namespace
} // namespace ravlinc
