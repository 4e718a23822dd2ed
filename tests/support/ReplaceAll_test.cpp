#include "support/ReplaceAll.h"

#include <gtest/gtest.h>

using namespace ravlinc;

TEST(ReplaceAll, Cases)
{
    struct Case {
        const char *text;
        const char *old;
        const char *replacement;
        bool trim;
        const char *expected;
    };
    const Case cases[] = {
        {"a-b-c", "-", "+", false, "a+b+c"},
        {"aaab", "ab", "b", false, "b"},        // shrinking: searched again until none is left
        {"a  b   c", "  ", " ", false, "a b c"},
        {"abc", "b", "bb", false, "abbc"},      // the new text holds the old: one pass
        {"abab", "ab", "abab", false, "abababab"},
        {"abc", "", "x", false, "abc"},          // an empty old text changes nothing
        {"aBc", "B", "b", false, "aBc"},         // equal regardless of case: nothing to do
        {"aBc", "b", "x", false, "aBc"},         // the search itself is case-sensitive
        {" a-b ", "-", "", true, "ab"},
        {" a-b ", "x", "y", true, "a-b"},
        {" a ", "x", "x", true, "a"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.old, c.replacement, c.trim), c.expected) << c.text << ' ' << c.old;
}
