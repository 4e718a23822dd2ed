/*
 * Checks that IntegerText compares integer text by value at any length, ignoring leading zeros, a
 * sign on zero and surrounding spaces. Text that is not a whole number, such as "abc", "1.5" or
 * "", compares as zero; only the sign of the result is tested.
 */
#include "controls/IntegerText.h"

#include <gtest/gtest.h>

using namespace ravlinc;

TEST(IntegerText, ComparesByValueAtAnyLength)
{
    struct Case { QString a, b; int sign; };
    const Case cases[] = {
        {"10", "9", 1},
        {"9", "10", -1},
        {"007", "7", 0},
        {"-0", "0", 0},
        {"+5", "5", 0},
        {"-10", "-5", -1},
        {"-1", "1", -1},
        {"4294967296", "4294967295", 1},
        {"123456789012345678901234567890", "123456789012345678901234567891", -1},
        {"abc", "0", 0},
        {"abc", "-1", 1},
        {"1.5", "0", 0},
        {"", "1", -1},
        {" 42 ", "42", 0},
    };
    for (const Case &c : cases) {
        const int result = IntegerText(c.a).compare(IntegerText(c.b));
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a.toStdString() << " vs " << c.b.toStdString();
    }
}
