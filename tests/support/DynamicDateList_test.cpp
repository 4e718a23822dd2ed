/*
 * Tests ApplyDynamicDates. It takes a job value whose second item holds the condition values and
 * whose fourth item lists the entries (item 0 the count, then one entry per item). It moves each
 * ticked date of the targeted condition relative to a run date, and returns either the new
 * condition values or a failure text with no values. The fixture holds four conditions (a range, a
 * single date, a list and a year-month), and apply builds the entry list and the job around them.
 * Random entries check that every result is either applied or refused with a reason.
 */
#include "support/DynamicDateList.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace ravlinc;

namespace {

// Marker characters that begin range and list condition values.
const QString rangeCode(QChar(4));
const QString listCode(QChar(5));

QString entry(std::initializer_list<const char *> fields)
{
    QStringList texts;
    for (const char *f : fields)
        texts << QString::fromUtf8(f);
    return texts.join(QChar(3));
}

Variant range(const char *from, const char *to)
{
    return Variant::list({rangeCode, from, to});
}

class ApplyDynamicDatesTest : public ::testing::Test {
protected:
    // Conditions 1..4: a date range, a single date, a list, a year-month.
    ApplyDynamicDatesTest() : values(Variant::array(1, 4))
    {
        // The array runs from 1 to 4, so each item's index is the condition number that entries
        // name in their last field.
        values.item(1) = range("20240101", "20240131");
        values.item(2) = Variant("20240101");
        values.item(3) = Variant::list({listCode, Variant::list({"A01"})});
        values.item(4) = Variant("202401");
    }

    DynamicDatesResult apply(const QStringList &entries, const QString &runDate = "20240315") const
    {
        // Item 0 carries the count separately from items 1..n, so a job can claim more entries
        // than it holds.
        Variant list = Variant::array(0, int(entries.size()));
        list.item(0) = int(entries.size());
        for (int i = 0; i < entries.size(); ++i)
            list.item(i + 1) = entries[i];
        return ApplyDynamicDates(Variant::list({Variant(), values, Variant("Y"), list}), runDate);
    }

    Variant values;
};

} // namespace

TEST_F(ApplyDynamicDatesTest, MovesRangesSingleDatesAndYearMonths)
{
    // From run date 15 March 2024, the range's from rule goes back a month to its first day and
    // its to rule to that month's last day, giving 1 to 29 February. The single date goes a week
    // forward, then two days back: 22 minus 2 is the 20th. The year-month goes back one month to
    // 202402.
    const DynamicDatesResult result = apply({
        entry({"0", "sp01", "Y", "-1", "1", "1", "0", "Y", "-1", "1", "2", "0", "D", "1"}),
        entry({"1", "edDate", "Y", "1", "0", "0", "-2", "D", "2"}),
        entry({"1", "edMonth", "Y", "-1", "1", "0", "0", "M", "4"}),
    });
    ASSERT_TRUE(result.ok()) << result.failure.toStdString();
    EXPECT_EQ(result.conditionValues.at(1), range("20240201", "20240229"));
    EXPECT_EQ(result.conditionValues.at(2), Variant("20240320"));
    // Condition 3 is a list and has no entry, so it is left as it was.
    EXPECT_EQ(result.conditionValues.at(3), values.at(3));
    EXPECT_EQ(result.conditionValues.at(4), Variant("202402"));
}

TEST_F(ApplyDynamicDatesTest, AnAllZeroRuleTakesTheRunDateOrMonth)
{
    // Count 0 with no day shift yields the run date itself, or its month for a year-month.
    const DynamicDatesResult result = apply({
        entry({"1", "edDate", "Y", "0", "1", "0", "0", "D", "2"}),
        entry({"1", "edMonth", "Y", "0", "0", "0", "0", "M", "4"}),
    });
    ASSERT_TRUE(result.ok()) << result.failure.toStdString();
    EXPECT_EQ(result.conditionValues.at(2), Variant("20240315"));
    EXPECT_EQ(result.conditionValues.at(4), Variant("202403"));
}

TEST_F(ApplyDynamicDatesTest, DatesNotTickedStay)
{
    const DynamicDatesResult result = apply({
        entry({"0", "sp01", "N", "0", "0", "0", "0", "Y", "0", "0", "0", "0", "D", "1"}),
        entry({"1", "edDate", "N", "5", "0", "0", "0", "D", "2"}),
    });
    ASSERT_TRUE(result.ok()) << result.failure.toStdString();
    // The range's from side is flagged N and keeps 20240101, while its ticked to side, with an
    // all-zero rule, becomes the run date.
    EXPECT_EQ(result.conditionValues.at(1), range("20240101", "20240315"));
    EXPECT_EQ(result.conditionValues.at(2), values.at(2));
}

TEST_F(ApplyDynamicDatesTest, RangeRulesLeaveListValuesAlone)
{
    // Condition 3 holds a list, so a range entry aimed at it changes nothing and is not a failure.
    const DynamicDatesResult result =
        apply({entry({"0", "sp03", "Y", "0", "0", "0", "0", "Y", "0", "0", "0", "0", "D", "3"})});
    ASSERT_TRUE(result.ok()) << result.failure.toStdString();
    EXPECT_EQ(result.conditionValues, values);
}

TEST_F(ApplyDynamicDatesTest, NoEntriesNoChange)
{
    // With no entries, the empty run date is never needed.
    const DynamicDatesResult result = apply({}, "");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.conditionValues, values);
    EXPECT_TRUE(ApplyDynamicDates(Variant::list({Variant(), values, Variant(), Variant()}), "20240315").ok());
}

TEST_F(ApplyDynamicDatesTest, EntriesThatCannotBeAppliedAreFailures)
{
    struct Case {
        QString entry;
        const char *runDate;
        const char *failureMentions;
    };
    // Each entry breaks one rule, and the failure text must name it: a missing or non-numeric
    // index, an index 9 outside 1..4 (reported by the control name), a lowercase y flag, a
    // non-numeric count, an unknown unit letter, too few fields, kind 2, no run date, or a week's
    // move past 31 December 9999.
    const Case cases[] = {
        {entry({"1", "edDate", "Y", "0", "0", "0", "0", "D"}), "20240315", "no condition index"},
        {entry({"1", "edDate", "Y", "0", "0", "0", "0", "D", "9"}), "20240315", "edDate"},
        {entry({"1", "edDate", "Y", "0", "0", "0", "0", "D", "x"}), "20240315", "field 9"},
        {entry({"1", "edDate", "y", "0", "0", "0", "0", "D", "2"}), "20240315", "not Y or N"},
        {entry({"1", "edDate", "Y", "a", "0", "0", "0", "D", "2"}), "20240315", "not a whole number"},
        {entry({"1", "edDate", "Y", "1", "0", "0", "0", "X", "2"}), "20240315", "unit letter"},
        {entry({"1", "edDate", "Y"}), "20240315", "fields"},
        {entry({"2", "edDate"}), "20240315", "unknown kind"},
        {entry({"1", "edDate", "Y", "0", "0", "0", "0", "D", "2"}), "", "no run date"},
        {entry({"1", "edDate", "Y", "1", "0", "0", "0", "D", "2"}), "99991231", "cannot move"},
        {entry({"0", "sp01", "Y", "0", "0", "0", "0", "N", "0", "0", "0", "0", "D"}), "20240315", "no condition index"},
    };
    for (const Case &c : cases) {
        const DynamicDatesResult result = apply({c.entry}, c.runDate);
        EXPECT_FALSE(result.ok()) << c.entry.toStdString();
        EXPECT_TRUE(result.failure.contains(c.failureMentions)) << result.failure.toStdString();
        // A failure returns no condition values at all, never a partly applied set.
        EXPECT_TRUE(result.conditionValues.isEmpty());
    }
}

TEST_F(ApplyDynamicDatesTest, MalformedJobValuesAreFailures)
{
    // The count claims 3 entries, but only one follows.
    Variant overCounted = Variant::list({3, entry({"1", "edDate", "Y", "0", "0", "0", "0", "D", "2"})});
    EXPECT_FALSE(ApplyDynamicDates(Variant::list({Variant(), values, Variant(), overCounted}), "20240315").ok());
    EXPECT_FALSE(ApplyDynamicDates(Variant::list({Variant(), values, Variant(), Variant("x")}), "20240315").ok());
    // A job with fewer than four items, or no job at all, is refused.
    EXPECT_FALSE(ApplyDynamicDates(Variant::list({Variant(), values}), "20240315").ok());
    EXPECT_FALSE(ApplyDynamicDates(Variant(), "20240315").ok());
}

TEST_F(ApplyDynamicDatesTest, ArbitraryEntriesAreAppliedOrRefusedWithAReason)
{
    // The pieces include 2147483648, one past the largest 32-bit int, and the fixed seed keeps the
    // 2000 entries the same on every run.
    const char *pieces[] = {"0", "1", "Y", "N", "D", "M", "-1", "2", "99", "-999", "x", "", "2147483648", "sp01"};
    QRandomGenerator random(11);
    for (int i = 0; i < 2000; ++i) {
        QStringList fields;
        for (int n = int(random.bounded(16)); n > 0; --n)
            fields << QString::fromUtf8(pieces[random.bounded(int(std::size(pieces)))]);
        const DynamicDatesResult result = apply({fields.join(QChar(3))});
        // ok() and an empty failure text must always agree, and a success keeps the number of
        // conditions.
        EXPECT_EQ(result.ok(), result.failure.isEmpty());
        if (result.ok()) {
            EXPECT_EQ(result.conditionValues.count(), values.count());
        }
    }
}
