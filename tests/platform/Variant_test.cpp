/*
 * Checks the value type: conversions with defaults, arrays with their own bounds and
 * copy-on-write, errors that name the index or dimension asked for, content equality, and
 * date-times counted in days from day zero. Dates read as wall-clock values, so the time zone of a
 * moment is ignored.
 */
#include <ravlinc/Variant.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace ravlinc;

TEST(Variant, ReadsWithDefaults)
{
    struct Case {
        Variant value;
        QString text;
        qint64 integer;
        bool boolean;
    };
    // toInt returns the given default -1 for empty, null, non-numeric and overflowing text; toBool
    // gives true for each value here that reads as a number and gives the default otherwise.
    const Case cases[] = {
        {Variant(), "", -1, false},
        {Variant::null(), "", -1, false},
        {Variant(42), "42", 42, true},
        {Variant(" 17 "), " 17 ", 17, true},
        {Variant("abc"), "abc", -1, false},
        {Variant("99999999999999999999"), "99999999999999999999", -1, false},
        {Variant(true), "True", 1, true},
        {Variant(2.5), "2.5", 3, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.value.toString(), c.text) << c.value.debugText().toStdString();
        EXPECT_EQ(c.value.toInt(-1), c.integer) << c.value.debugText().toStdString();
        EXPECT_EQ(c.value.toBool(false), c.boolean) << c.value.debugText().toStdString();
    }
    EXPECT_TRUE(Variant().isBlank());
    EXPECT_TRUE(Variant::null().isBlank());
    // An empty string is a value, not blank.
    EXPECT_FALSE(Variant("").isBlank());
}

TEST(Variant, ArraysKeepTheirBoundsAndCopyOnWrite)
{
    // The bounds are 1 to 3, so item 2 is the middle one.
    Variant a = Variant::array(1, 3);
    EXPECT_EQ(a.low(), 1);
    EXPECT_EQ(a.high(), 3);
    a.item(2) = "x";
    Variant b = a;
    // Writing through the copy detaches it, so a keeps "x".
    b.item(2) = "y";
    EXPECT_EQ(a.at(2).toString(), "x");
    EXPECT_EQ(b.at(2).toString(), "y");

    // One bound pair per dimension; high(2) reads the upper bound of the second dimension.
    Variant grid = Variant::array({{0, 2}, {0, 3}});
    grid.item(1, 2) = 7;
    EXPECT_EQ(grid.dimensions(), 2);
    EXPECT_EQ(grid.high(2), 2);
    EXPECT_EQ(grid.at(1, 2).toInt(), 7);
    // Items never assigned read as empty.
    EXPECT_TRUE(grid.at(0, 2).isEmpty());

    // list() builds zero-based arrays, so at(1) is the second element.
    Variant nested = Variant::list({"a", Variant::list({1, 2})});
    EXPECT_EQ(nested.at(1).at(1).toInt(), 2);

    // Raising the upper bound keeps the existing items.
    a.redim(5);
    EXPECT_EQ(a.high(), 5);
    EXPECT_EQ(a.at(2).toString(), "x");
}

TEST(Variant, MisuseThrowsAnErrorNamingWhatWasAsked)
{
    const Variant a = Variant::array(0, 1);
    const auto message = [](auto &&f) {
        try {
            f();
        } catch (const VariantError &e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // Index 2 is past the upper bound of 1.
    EXPECT_NE(message([&] { a.at(2); }).find("item 2"), std::string::npos);
    // Two indexes on a one-dimensional array.
    EXPECT_NE(message([&] { a.at(0, 0); }).find("2 index"), std::string::npos);
    EXPECT_NE(message([] { Variant("x").at(0); }).find("not an array"), std::string::npos);
    EXPECT_NE(message([] { Variant(1).high(); }).find("not an array"), std::string::npos);
    EXPECT_NE(message([&] { a.high(2); }).find("dimension 2"), std::string::npos);
}

TEST(Variant, EqualityComparesContent)
{
    EXPECT_EQ(Variant::list({1, "a"}), Variant::list({1, "a"}));
    EXPECT_NE(Variant::list({1, "a"}), Variant::list({1, "b"}));
    EXPECT_NE(Variant(1), Variant("1"));
    EXPECT_EQ(Variant::ansi("ab", 936), Variant::ansi("ab", 936));
    // The code page takes part in equality.
    EXPECT_NE(Variant::ansi("ab", 936), Variant::ansi("ab", 950));
}

TEST(Variant, DateTimesAreWallClockMomentsCountedFromDayZero)
{
    struct Case {
        double days;
        QString moment;  // empty: no moment
    };
    const Case cases[] = {
        {0, "1899-12-30 00:00:00.000"},
        {45000.5, "2023-03-15 12:00:00.000"},
        {45000.25 + 1.0 / 86400000, "2023-03-15 06:00:00.001"},
        {-1.25, "1899-12-28 18:00:00.000"},  // a straight count, also before day zero
        {2958465.999, "9999-12-31 23:58:33.600"},
        {2958466, ""},
        {-700000, ""},
        {std::nan(""), ""},
    };
    for (const Case &c : cases) {
        const QDateTime moment = Variant::dateTime(c.days).moment();
        EXPECT_EQ(moment.isValid() ? moment.toString("yyyy-MM-dd HH:mm:ss.zzz") : QString(), c.moment) << c.days;
        if (moment.isValid()) {
            // Converting the moment back gives the same day count to within 1e-9.
            EXPECT_NEAR(Variant::dateTime(moment).dateValue(), c.days, 1e-9) << c.days;
        }
    }
    // The zone of a moment does not count, only what its clock shows.
    const QDateTime local(QDate(2024, 7, 1), QTime(9, 30));
    // Adding the offset to the UTC count gives the local count, since each reads its own clock.
    EXPECT_DOUBLE_EQ(Variant::dateTime(local).dateValue(), Variant::dateTime(local.toUTC()).dateValue() +
                                                               double(local.offsetFromUtc()) / 86400);
    // A string holding a number reads as that day count.
    EXPECT_EQ(Variant("45000").moment().date(), QDate(2023, 3, 15));
}
