/*
 * Tests AddToYMD, which moves a YYYYMMDD text or a platform date value by a count of years, months
 * or days, given as one letter in either case. It returns the empty text for input it cannot read,
 * for an unknown unit, or when the result would leave years 1 to 9999. DaysInMonth is checked for
 * leap rules and months out of range.
 */
#include "support/DateMath.h"

#include "support/Edition.h"
#include "tests/common/EditionScope.h"

#include <ravlinc/Variant.h>

#include <gtest/gtest.h>

#include <climits>

using namespace ravlinc;

TEST(DateMath, AddToYMDMovesByYearsMonthsAndDays)
{
    struct Case {
        const char *from;
        const char *unit;
        int count;
        const char *expected;
    };
    // Month moves clamp to the last day of the month, so 31 January plus a month is 29 February; a
    // year move that lands on a missing 29 February returns the start unchanged here.
    const Case cases[] = {
        {"20240229", "Y", 1, "20240229"},  // not a real date: unchanged
        {"20240229", "Y", 4, "20280229"},
        {"20240229", "M", 12, "20250228"},
        {"20240131", "M", 1, "20240229"},
        {"20240115", "M", -1, "20231215"},
        {"20240115", "m", -13, "20221215"},
        {"20241231", "M", 1, "20250131"},
        {"20240301", "D", -1, "20240229"},
        {"20241231", "d", 1, "20250101"},
        {"99991231", "D", 1, ""},  // leaves the years 1..9999
        {"00010101", "M", -1, ""},
        {"99990101", "Y", 1, ""},
        {"20240315", "D", INT_MAX, ""},
        {"20240315", "M", INT_MIN, ""},
        {"20240315", "W", 1, ""},
        {"20240315", "", 1, ""},
        {"20240315", "DD", 1, ""},
        {"2024031", "D", 1, ""},
        {"", "D", 1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AddToYMD(Variant(c.from), c.unit, c.count), c.expected) << c.from << ' ' << c.unit << c.count;
}

TEST(DateMath, AddToYMDTakesPlatformDateValues)
{
    // 45366.5 is 15 March 2024 at noon; the time is dropped and one day gives the 16th.
    EXPECT_EQ(AddToYMD(Variant::dateTime(45366.5), "D", 1), "20240316");
    EXPECT_EQ(AddToYMD(Variant::dateTime(0), "D", 1), "");  // no date
    EXPECT_EQ(AddToYMD(Variant(45366), "D", 1), "");         // a number is not a date
    EXPECT_EQ(AddToYMD(Variant(), "D", 1), "");
}

// Moving 29 February into a common year gives the 28th under v72, while under v90 the start comes
// back unchanged.
TEST(DateMath, LeapDayIntoACommonYearFollowsTheEdition)
{
    ravlinc::test::EditionScope scope(Edition::v72());
    EXPECT_EQ(AddToYMD(Variant("20240229"), "Y", 1), "20250228");
    scope.use(Edition::v90());
    EXPECT_EQ(AddToYMD(Variant("20240229"), "Y", -1), "20240229");
}

TEST(DateMath, DaysInMonth)
{
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    // 1900 is a century year not divisible by 400 and so not leap, while 2000 is.
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DaysInMonth(2023, 12), 31);
    EXPECT_EQ(DaysInMonth(2023, 0), 0);
    EXPECT_EQ(DaysInMonth(2023, 13), 0);
    EXPECT_EQ(DaysInMonth(65536 + 2024, 2), 0);  // no year beyond the calendar's range
}
