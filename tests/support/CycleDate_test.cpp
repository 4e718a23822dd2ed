/*
 * Tests NextCycleDate, which gives the first run date on or after a start date for a cycle
 * definition, or the empty text when the start or the definition cannot be used. The helpers build
 * the definitions as a kind code (0 days, 1 weeks, 2 monthly, 3 hours) followed by its parameters,
 * with monthly split into a day-of-month form (0) and a weekday form (1), and counts and days
 * passed as texts. expectFirstRuns checks each case and prints the start and the definition on
 * failure. Weeks run Sunday to Saturday, and the Nth period counts the start's own period as the
 * first.
 */
#include "support/CycleDate.h"

#include "support/Edition.h"
#include "tests/common/EditionScope.h"

#include <ravlinc/Variant.h>

#include <gtest/gtest.h>

using namespace ravlinc;

namespace {

Variant everyNDays(const char *n)
{
    return Variant::list({0, n});
}
Variant everyNWeeks(const char *n, int weekday)
{
    return Variant::list({1, Variant::list({n, weekday})});
}
Variant monthDay(const char *months, const char *day)
{
    return Variant::list({2, Variant::list({0, months, day})});
}
Variant monthWeekday(const char *months, int ordinal, int weekday)
{
    return Variant::list({2, Variant::list({1, months, ordinal, weekday})});
}
Variant hourly(const Variant &hours)
{
    return Variant::list({3, hours});
}

struct Case {
    const char *start;
    Variant cycle;
    const char *expected;
};

void expectFirstRuns(const std::vector<Case> &cases)
{
    for (const Case &c : cases)
        EXPECT_EQ(NextCycleDate(c.start, c.cycle), c.expected) << c.start << ' ' << c.cycle.debugText().toStdString();
}

} // namespace

TEST(CycleDate, DailyStartsOnTheStartDate)
{
    expectFirstRuns({{"20240313", everyNDays("3"), "20240313"}});
}

// With n 1, a weekday already passed in the start's week moves to the next week; with n 2 the run
// is in the second week counting the start's own, so Friday gives 22 March.
TEST(CycleDate, WeeklyRunsOnTheWeekdayOfTheNthWeek)
{
    // 13 March 2024 is a Wednesday.
    expectFirstRuns({
        {"20240313", everyNWeeks("1", 5), "20240315"},  // Friday of the same week
        {"20240313", everyNWeeks("1", 1), "20240318"},  // Monday of the next week
        {"20240313", everyNWeeks("1", 3), "20240313"},  // the start's own weekday
        {"20240313", everyNWeeks("2", 5), "20240322"},  // the following week, not the start's
        {"20240313", everyNWeeks("2", 1), "20240325"},
        {"20240313", everyNWeeks("1", 0), "20240317"},
        {"20241228", everyNWeeks("1", 2), "20241231"},
    });
}

// The run is in the Nth month counting the start's month as the first, on the given day or on the
// month's last day if the month is shorter: from 1 March 2024 with 12 months and day 29 it lands
// in February 2025, which has 28 days, giving 20250228.
TEST(CycleDate, MonthlyOnADayLowersItToTheMonthsEnd)
{
    expectFirstRuns({
        {"20240410", monthDay("1", "31"), "20240430"},  // a 30-day month
        {"20240131", monthDay("1", "15"), "20240215"},  // the day has passed: next month
        {"20240131", monthDay("1", "31"), "20240131"},
        {"20240301", monthDay("12", "29"), "20250228"},
        {"20241215", monthDay("1", "10"), "20250110"},
    });
}

// Ordinals 0 to 3 pick the first to fourth such weekday and 4 the last; weekday 0 is Sunday. From
// 2 March with 3 months, the first Friday (1 March) has passed, and the third month counting March
// is May, whose first Friday is the 3rd.
TEST(CycleDate, MonthlyOnTheNthOrLastWeekday)
{
    // March 2024 begins on a Friday; its last Friday is the 29th.
    expectFirstRuns({
        {"20240301", monthWeekday("1", 0, 1), "20240304"},  // first Monday
        {"20240301", monthWeekday("1", 1, 0), "20240310"},  // second Sunday
        {"20240301", monthWeekday("1", 3, 6), "20240323"},  // fourth Saturday
        {"20240301", monthWeekday("1", 4, 0), "20240331"},  // last Sunday
        {"20240301", monthWeekday("1", 0, 5), "20240301"},  // first Friday is the start itself
        {"20240329", monthWeekday("1", 4, 5), "20240329"},
        {"20240330", monthWeekday("1", 4, 5), "20240426"},  // after this month's last Friday
        {"20240302", monthWeekday("1", 0, 5), "20240405"},
        {"20240302", monthWeekday("3", 0, 5), "20240503"},
    });
}

// With no edition scope, an hours cycle yields no run date, whether the hours are a number or a
// text.
TEST(CycleDate, EveryNHoursHasNoRunDate)
{
    expectFirstRuns({{"20240313", hourly(1.5), ""}, {"20240313", hourly("2"), ""}});
}

// Each case breaks one rule: an impossible, short or empty start; a zero, non-numeric or
// overflowing count; a weekday outside 0 to 6; a day outside 1 to 31; a negative month count;
// ordinal 5; an unknown monthly form or kind; a missing parameter; a definition that is not a
// list; or zero or negative hours.
TEST(CycleDate, InvalidDefinitionsAndStartsGiveNoDate)
{
    expectFirstRuns({
        {"20240230", everyNDays("1"), ""},
        {"2024031", everyNDays("1"), ""},
        {"", everyNDays("1"), ""},
        {"20240313", everyNDays("0"), ""},
        {"20240313", everyNDays("x"), ""},
        {"20240313", everyNDays("99999999999"), ""},
        {"20240313", everyNWeeks("0", 1), ""},
        {"20240313", everyNWeeks("1", 7), ""},
        {"20240313", everyNWeeks("1", -1), ""},
        {"20240313", monthDay("1", "32"), ""},
        {"20240313", monthDay("1", "0"), ""},
        {"20240313", monthDay("-1", "5"), ""},
        {"20240313", monthWeekday("1", 5, 1), ""},
        {"20240313", monthWeekday("1", 0, 9), ""},
        {"20240313", Variant::list({2, Variant::list({2, "1", "5"})}), ""},
        {"20240313", Variant::list({1, Variant::list({"1"})}), ""},
        {"20240313", Variant::list({4, "1"}), ""},
        {"20240313", Variant::list({0}), ""},
        {"20240313", Variant("1"), ""},
        {"20240313", hourly(0.0), ""},
        {"20240313", hourly(-2), ""},
        {"99991231", everyNWeeks("1", 0), ""},  // would leave the years 1..9999
    });
}

// Under v72 the hours are a text: 0130 runs on the start date, 0000 and 2460 give nothing, and the
// number 1.5 is refused. cycleFromVariant refuses 1.5 under v70 and keeps it as 1.5 hours under
// v90.
TEST(CycleDate, HourKindFollowsTheEdition)
{
    ravlinc::test::EditionScope scope(Edition::v72());
    expectFirstRuns({{"20240313", hourly("0130"), "20240313"}, {"20240313", hourly("0000"), ""},
                     {"20240313", hourly("2460"), ""}, {"20240313", hourly(1.5), ""}});
    scope.use(Edition::v70());
    EXPECT_FALSE(cycleFromVariant(hourly(1.5)).has_value());
    scope.use(Edition::v90());
    ASSERT_TRUE(cycleFromVariant(hourly(1.5)).has_value());
    EXPECT_EQ(std::get<EveryNHours>(*cycleFromVariant(hourly(1.5))).hours, 1.5);
}
