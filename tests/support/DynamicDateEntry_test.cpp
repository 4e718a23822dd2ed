/*
 * Tests DynamicDateEntry::parse on fields joined by character 3, and DynamicDateRule::applyTo.
 * parsed turns a parse failure into a test failure and returns a default entry so the remaining
 * checks still run.
 */
#include "support/DynamicDateEntry.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace ravlinc;

namespace {

DynamicDateEntry parsed(const QStringList &fields)
{
    const auto result = DynamicDateEntry::parse(fields.join(QChar(3)));
    if (const QString *reason = std::get_if<QString>(&result))
        ADD_FAILURE() << reason->toStdString();
    return std::get_if<DynamicDateEntry>(&result) ? std::get<DynamicDateEntry>(result) : DynamicDateEntry{};
}

} // namespace

TEST(DynamicDateEntry, ReadsBothShapesWithAndWithoutTheConditionIndex)
{
    // Kind 0 with a control name is followed by the from rule's Y/N flag and four numbers, then
    // the to rule in the same form, the unit letter, and no condition index; the to rule is
    // flagged N, so its unreadable numbers are never read.
    const DynamicDateEntry range = parsed({"0", "sp02", "Y", "-1", "1", "1", "0", "N", "x", "", "", "", "D"});
    EXPECT_EQ(range.kind, DynamicDateEntry::Kind::Range);
    EXPECT_EQ(range.controlName, "sp02");
    EXPECT_TRUE(range.from.moves);
    EXPECT_EQ(range.from.count, -1);
    EXPECT_EQ(range.from.anchor, 1);
    EXPECT_FALSE(range.to.moves);  // its numbers are not read
    EXPECT_FALSE(range.yearMonth);
    EXPECT_FALSE(range.conditionIndex.has_value());

    // The M unit letter marks a year-month entry, and the trailing 7 is its condition index.
    const DynamicDateEntry single = parsed({"1", "edYM", "Y", "2", "1", "0", "0", "M", "7"});
    EXPECT_EQ(single.kind, DynamicDateEntry::Kind::Single);
    EXPECT_TRUE(single.yearMonth);
    EXPECT_EQ(single.conditionIndex, 7);
}

TEST(DynamicDateEntry, RulesMoveABaseOrKeepIt)
{
    // Going back one month to the last day from 15 March 2024 gives 29 February; a year-month base
    // moves by months, so 202412 plus one gives 202501; an empty base stays empty.
    EXPECT_EQ((DynamicDateRule{true, -1, 1, 2, 0}).applyTo("20240315"), "20240229");
    EXPECT_EQ((DynamicDateRule{true, 0, 9, 0, 0}).applyTo("20240315"), "20240315");  // all zero: the base
    EXPECT_EQ((DynamicDateRule{true, 1, 1, 0, 0}).applyTo("202412"), "202501");
    EXPECT_EQ((DynamicDateRule{true, 1, 1, 0, 0}).applyTo(""), "");
}
