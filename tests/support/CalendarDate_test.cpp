/*
 * Checks the calendar helpers: makeDate accepts only real dates of years 1 to 9999, dateValue and
 * dateFromValue convert to and from the platform day count from 30 December 1899, and weekdayIndex
 * numbers the weekdays from Sunday as 0.
 */
#include "support/CalendarDate.h"

#include <gtest/gtest.h>

using namespace ravlinc;
using namespace std::chrono;

TEST(CalendarDate, MakesOnlyRealDatesOfYears1To9999)
{
    EXPECT_EQ(makeDate(2024, 2, 29), Date{year{2024} / February / 29});
    EXPECT_EQ(makeDate(2023, 2, 29), std::nullopt);
    EXPECT_EQ(makeDate(2024, 13, 1), std::nullopt);
    EXPECT_EQ(makeDate(0, 1, 1), std::nullopt);
    EXPECT_EQ(makeDate(10000, 1, 1), std::nullopt);
    EXPECT_EQ(makeDate(65536 + 2024, 1, 1), std::nullopt);  // never wraps into a small year
    EXPECT_EQ(makeDate(sys_days{year{9999} / December / 31} + days{1}), std::nullopt);
}

TEST(CalendarDate, PlatformValuesCountDaysFrom30December1899)
{
    const Date march15{year{2024} / March / 15};
    // 15 March 2024 is 45366 days after 30 December 1899.
    EXPECT_EQ(dateValue(march15), 45366.0);
    EXPECT_EQ(dateFromValue(45366.75), march15);  // the fraction is the time of day
    EXPECT_EQ(dateFromValue(1.0), (Date{year{1899} / December / 31}));
    // -1.5 is cut toward zero to -1, one day before the 30th, not floored to -2, which would be
    // the 28th.
    EXPECT_EQ(dateFromValue(-1.5), (Date{year{1899} / December / 29}));
    EXPECT_EQ(dateFromValue(0.0), std::nullopt);  // no date
    EXPECT_EQ(dateFromValue(1e12), std::nullopt);
    EXPECT_EQ(dateFromValue(std::nan("")), std::nullopt);
}

TEST(CalendarDate, WeeksRunSundayToSaturday)
{
    EXPECT_EQ(weekdayIndex(year{2024} / March / 10), 0);  // Sunday
    EXPECT_EQ(weekdayIndex(year{2024} / March / 16), 6);  // Saturday
}
