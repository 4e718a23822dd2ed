/*
 * Tests ResolveDynamicDate, which moves a YYYYMMDD or YYYYMM base by a count of weeks or months
 * and then takes the first day, the last day, or a shift of days in the week or month reached.
 * WeekBoundary gives the Sunday or Saturday of a week counted from the base's week. The named
 * constants are the unit and anchor codes these calls take.
 */
#include "support/DynamicDate.h"

#include <gtest/gtest.h>

#include <climits>

using namespace ravlinc;

namespace {
constexpr int week = 0, month = 1;
constexpr int plusMinus = 0, firstDay = 1, lastDay = 2;
} // namespace

// From Friday 15 March 2024, week 0 runs from Sunday the 10th to Saturday the 16th. One week on is
// the 22nd, and two days back is the 20th. 31 March plus a month is clamped to 30 April, and 31
// January plus a month is 29 February, plus one day 1 March.
TEST(DynamicDate, ResolvesTheRuleFromABaseDate)
{
    struct Case {
        const char *base;
        int count, unit, anchor, days;
        const char *expected;
    };
    // 15 March 2024 is a Friday.
    const Case cases[] = {
        {"20240315", -1, month, firstDay, 0, "20240201"},
        {"20240315", -1, month, lastDay, 0, "20240229"},
        {"20240315", 0, week, firstDay, 0, "20240310"},
        {"20240315", 0, week, lastDay, 0, "20240316"},
        {"20240315", 1, week, plusMinus, -2, "20240320"},
        {"20240331", 1, month, plusMinus, 0, "20240430"},
        {"20240131", 1, month, plusMinus, 1, "20240301"},
        {"20240310", -1, week, firstDay, 0, "20240303"},  // a Sunday stays in its own week
        {"20240316", 0, week, lastDay, 0, "20240316"},
        {"20240315", 0, week, plusMinus, 0, "20240315"},
        {"202403", -1, week, plusMinus, 5, "202402"},  // a year-month moves by months only
        {"202401", -1, month, lastDay, 0, "202312"},
        {"202403", 0, month, plusMinus, 0, "202403"},
        {"20240315", 1, 2, plusMinus, 0, "20240415"},  // any unit but week is months
        {"20240315", 1, month, 3, 9, "20240415"},      // an unknown anchor keeps the month reached
        {"20240315", 0, week, -1, 0, "20240316"},      // and the Saturday of the week reached
    };
    for (const Case &c : cases)
        EXPECT_EQ(ResolveDynamicDate(c.base, c.count, c.unit, c.anchor, c.days), c.expected)
            << c.base << ' ' << c.count << ' ' << c.unit << ' ' << c.anchor << ' ' << c.days;
}

// Each case needs the empty text: a short, unreadable or impossible base, or a result outside
// years 1 to 9999 (the Sunday before 1 January of year 1, the day after 31 December 9999). Counts
// large enough to overflow give it too.
TEST(DynamicDate, NoBaseOrAnImpossibleRuleGivesTheEmptyText)
{
    struct Case {
        const char *base;
        int count, unit, anchor, days;
    };
    const Case cases[] = {
        {"", 0, month, plusMinus, 0},         // the every-N-hours cycle has no run date
        {"2024031", 0, month, plusMinus, 0},  {"garbage", 0, week, plusMinus, 0},
        {"20240230", 0, week, plusMinus, 0},  {"202413", 0, month, plusMinus, 0},
        {"99991231", 0, week, plusMinus, 1},
        {"00010101", 0, week, firstDay, 0},   {"20240315", INT_MAX, week, plusMinus, INT_MAX},
        {"202403", INT_MIN, month, plusMinus, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ResolveDynamicDate(c.base, c.count, c.unit, c.anchor, c.days), "")
            << c.base << ' ' << c.count << ' ' << c.unit << ' ' << c.anchor << ' ' << c.days;
}

TEST(DynamicDate, WeekBoundaryGivesSundayOrSaturday)
{
    // Week 0 is the base's own week; two weeks back from Sunday 10 March is Sunday 25 February;
    // the plusMinus code gives the Saturday.
    EXPECT_EQ(WeekBoundary("20240315", 0, firstDay), "20240310");
    EXPECT_EQ(WeekBoundary("20240315", 1, lastDay), "20240323");
    EXPECT_EQ(WeekBoundary("20240315", -2, firstDay), "20240225");
    EXPECT_EQ(WeekBoundary("20240315", 0, plusMinus), "20240316");
    EXPECT_EQ(WeekBoundary("", 0, firstDay), "");
}
