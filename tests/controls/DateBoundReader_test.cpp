/*
 * Checks that DateBoundReader turns text into a Julian day number, given a date type and separator
 * sign. Spaces around parts are accepted, a year-month text reads as the first of that month, and
 * anything it cannot read gives 0.
 */
#include "controls/DateBoundReader.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace ravlinc;

TEST(DateBoundReader, ReadsEachDateTypeAndTheYearMonthForm)
{
    struct Case { TDateType type; QString sign; QString text; QDate date; };
    // In the two short-year rows 13 reads as 1924 and 113 as 2024, the same offset of 1911 in
    // both.
    const Case cases[] = {
        {dt_YYYYMMDD, "/", "2024/03/05", {2024, 3, 5}},
        {dt_YYYYMMDD, "/", " 2024 / 3 / 5 ", {2024, 3, 5}},
        {dt_YYYYMMDD, "/", "2024/03", {2024, 3, 1}},
        {dt_YYYYMMDD, "-", "2024-12-31", {2024, 12, 31}},
        {dt_YYYYMMDD, ".", "2024.02.29", {2024, 2, 29}},
        {dt_MMDDYYYY, "/", "01/15/2024", {2024, 1, 15}},
        {dt_MMDDYYYY, "/", "03/2024", {2024, 3, 1}},
        {dt_MMDDYYYY, "/", "3/2024", {2024, 3, 1}},
        {dt_DDMMYYYY, "/", "15/01/2024", {2024, 1, 15}},
        {dt_DDMMYYYY, "/", "03/2024", {2024, 3, 1}},
        {dt_YYMMDD, "/", "13/01/05", {1924, 1, 5}},
        {dt_YYYMMDD, "/", "113/01/05", {2024, 1, 5}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DateBoundReader(c.type, c.sign).dayNumber(c.text), c.date.toJulianDay())
            << c.text.toStdString();
}

TEST(DateBoundReader, AnythingUnreadableIsZero)
{
    struct Case { TDateType type; QString sign; QString text; };
    // Refused inputs: no separators, a fourth part, a day past the month's end, month 13, letters,
    // year 0, an empty sign, and dt_NoneCare, which reads nothing.
    const Case cases[] = {
        {dt_YYYYMMDD, "/", ""},
        {dt_YYYYMMDD, "/", "20240305"},
        {dt_YYYYMMDD, "/", "2024/01/02/03"},
        {dt_YYYYMMDD, "/", "2024/02/30"},
        {dt_YYYYMMDD, "/", "2024/13/01"},
        {dt_YYYYMMDD, "/", "abcd/01/01"},
        {dt_YYYYMMDD, "/", "0/01/01"},
        {dt_YYYYMMDD, "", "2024/01/01"},
        {dt_NoneCare, "/", "2024/01/01"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DateBoundReader(c.type, c.sign).dayNumber(c.text), 0) << c.text.toStdString();
}
