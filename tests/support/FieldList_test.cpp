/*
 * Tests the separator-based text helpers: one-based field lookup, field counting, splitting off
 * the first field in place, and writing a counted list where every written item is followed by
 * character code 3.
 */
#include "support/FieldList.h"

#include <ravlinc/Variant.h>

#include <gtest/gtest.h>

using namespace ravlinc;

TEST(FieldList, GetFieldNumbersFromOne)
{
    EXPECT_EQ(GetField("a#b", "#", 1), "a");
    EXPECT_EQ(GetField("a#b", "#", 2), "b");
    // Field 3 of a two-field text is past the end, and 0 and -1 are below the one-based start, so
    // all three give an empty string.
    EXPECT_EQ(GetField("a#b", "#", 3), "");
    EXPECT_EQ(GetField("a#b", "#", 0), "");
    EXPECT_EQ(GetField("a#b", "#", -1), "");
    // The doubled separator leaves an empty field 2, so c is field 3: empty fields keep their
    // place.
    EXPECT_EQ(GetField("a##c", "#", 3), "c");
    EXPECT_EQ(GetField("a<>b<>c", "<>", 2), "b");
    EXPECT_EQ(GetField("a#b", "", 1), "a#b");  // an empty separator: one field
    EXPECT_EQ(GetField("a#b", "", 2), "");
}

TEST(FieldList, CountFieldsCountsSeparatorsPlusOne)
{
    // A trailing separator still opens a field, so two separators give three fields, while an
    // empty text gives zero fields, not one.
    EXPECT_EQ(CountFields("a#b#", "#"), 3);
    EXPECT_EQ(CountFields("", "#"), 0);
    EXPECT_EQ(CountFields("abc", "#"), 1);
    // The first ## takes the first two of the three #, and the single # left before b cannot form
    // another, so one separator gives two fields.
    EXPECT_EQ(CountFields("a###b", "##"), 2);  // separators do not overlap
    EXPECT_EQ(CountFields("a#b", ""), 1);
}

TEST(FieldList, SplitFirstLeavesTheRest)
{
    QString text = "a#b#c";
    EXPECT_EQ(SplitFirst(text, "#"), "a");
    EXPECT_EQ(text, "b#c");
    text = "abc";
    EXPECT_EQ(SplitFirst(text, "#"), "abc");
    EXPECT_EQ(text, "");
    text = "a#b";
    EXPECT_EQ(SplitFirst(text, ""), "a#b");
    EXPECT_EQ(text, "");
    text = "#b";
    // A leading separator gives an empty first field and leaves everything after it.
    EXPECT_EQ(SplitFirst(text, "#"), "");
    EXPECT_EQ(text, "b");
}

TEST(FieldList, JoinVarListWritesACountedList)
{
    const QString etx(QChar(3));
    // The first list element is the count: 2 writes the prefix, the count, then x and y.
    EXPECT_EQ(JoinVarList("P", Variant::list({2, "x", "y"})), "P" + etx + "2" + etx + "x" + etx + "y" + etx);
    EXPECT_EQ(JoinVarList("P", Variant::list({1, "x", "y"})), "P" + etx + "1" + etx + "x" + etx);
    // A count larger than the list stops at the list's end and says so.
    EXPECT_EQ(JoinVarList("P", Variant::list({9, "x"})), "P" + etx + "1" + etx + "x" + etx);
    // A negative count, a non-numeric count, an empty Variant or an array with no element 0 all
    // write a count of 0 and no items.
    EXPECT_EQ(JoinVarList("P", Variant::list({-3, "x"})), "P" + etx + "0" + etx);
    EXPECT_EQ(JoinVarList("P", Variant::list({"abc", "x"})), "P" + etx + "0" + etx);
    EXPECT_EQ(JoinVarList("P", Variant()), "P" + etx + "0" + etx);
    EXPECT_EQ(JoinVarList("P", Variant::array(1, 2)), "P" + etx + "0" + etx);  // no element 0
}
