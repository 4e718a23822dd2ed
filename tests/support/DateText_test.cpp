/*
 * Tests FormatDateByType, FormatYearMonthByType and ParseDateByType over date types 1 to 5:
 * year-month-day, month-day-year, day-month-year, and two forms counting years from 1912 (2024 is
 * 113) that differ in their minimum year digits. Formatting uses only the separator's first
 * character. Any type outside 1 to 5, a missing date, or a year before 1912 in the counted forms
 * gives the empty text. Parsing reads the parts in the type's order, tolerates spaces, rolls an
 * overflowing day into the next month but refuses a bad month, and returns only dates of years 1
 * to 9999.
 */
#include "support/DateText.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace ravlinc;
using namespace std::chrono;

namespace {
const Date march15{year{2024} / March / 15};
}

TEST(DateText, FormatsEveryTypeWithTheSeparatorsFirstCharacter)
{
    struct Case {
        int type;
        const char *separator;
        const char *date;
        const char *yearMonth;
    };
    const Case cases[] = {
        {1, "-", "2024-03-15", "2024-03"},    {2, "/", "03/15/2024", "03/2024"}, {3, ".", "15.03.2024", "03.2024"},
        {4, "/", "113/03/15", "113/03"},      {5, "/", "113/03/15", "113/03"},   {1, "", "20240315", "202403"},
        {1, "/-", "2024/03/15", "2024/03"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FormatDateByType(c.type, c.separator, march15), c.date) << c.type;
        EXPECT_EQ(FormatYearMonthByType(c.type, c.separator, march15), c.yearMonth) << c.type;
    }
}

TEST(DateText, RocYearsKeepTheirMinimumDigits)
{
    const Date early{year{1915} / January / 2};
    // 1915 is year 4 of the count: type 4 pads it to two digits and type 5 to three.
    EXPECT_EQ(FormatDateByType(4, "/", early), "04/01/02");
    EXPECT_EQ(FormatDateByType(5, "/", early), "004/01/02");
    // Type 1 pads year 33 to four digits.
    EXPECT_EQ(FormatDateByType(1, "/", Date{year{33} / January / 2}), "0033/01/02");
}

TEST(DateText, NothingToWriteGivesTheEmptyText)
{
    EXPECT_EQ(FormatDateByType(1, "/", std::nullopt), "");
    EXPECT_EQ(FormatDateByType(0, "/", march15), "");
    EXPECT_EQ(FormatDateByType(6, "/", march15), "");
    EXPECT_EQ(FormatYearMonthByType(6, "/", march15), "");
    // Before year 1 of the count from 1912 there is no such year to write.
    EXPECT_EQ(FormatDateByType(4, "/", Date{year{1911} / December / 31}), "");
}

TEST(DateText, ParsesInTheTypesOrder)
{
    struct Case {
        const char *text;
        int type;
        const char *separator;
        OptionalDate expected;
    };
    // Day overflow rolls forward: 30 February 2024 is one day past the 29th and gives 1 March,
    // while in 2023 it is two days past the 28th and gives 2 March. A month outside 1 to 12, a
    // missing or extra part, a sign, or a day large enough to overflow gives no date, as does 32
    // December 9999, which would roll into year 10000.
    const Case cases[] = {
        {"2024/03/15", 1, "/", march15},
        {" 2024 / 3 / 15 ", 1, "/", march15},
        {"03-15-2024", 2, "-", march15},
        {"15.03.2024", 3, ".", march15},
        {"113/03/15", 4, "/", march15},
        {"113/03/15", 5, "/", march15},
        {"2024//03//15", 1, "//", march15},
        {"2024/2/30", 1, "/", Date{year{2024} / March / 1}},  // rolls over
        {"2023/2/30", 1, "/", Date{year{2023} / March / 2}},
        {"2024/12/32", 1, "/", Date{year{2025} / January / 1}},
        {"2024/13/1", 1, "/", std::nullopt},
        {"2024/0/1", 1, "/", std::nullopt},
        {"2024/3/x", 1, "/", std::nullopt},
        {"2024/3", 1, "/", std::nullopt},
        {"2024/3/15/1", 1, "/", std::nullopt},
        {"2024/-3/15", 1, "/", std::nullopt},
        {"10000/1/1", 1, "/", std::nullopt},
        {"9999/12/32", 1, "/", std::nullopt},
        {"2024/1/2147483647", 1, "/", std::nullopt},
        {"2024/1/99999999999", 1, "/", std::nullopt},
        {"20240315", 1, "", std::nullopt},
        {"", 1, "/", std::nullopt},
        {"2024/03/15", 0, "/", std::nullopt},
        {"2024/03/15", 6, "/", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseDateByType(c.text, c.type, c.separator), c.expected) << c.text << " type " << c.type;
}

TEST(DateText, WhatIsWrittenReadsBack)
{
    // Every type must read back 15 March 2024 from its own written text.
    for (int type = 1; type <= 5; ++type)
        EXPECT_EQ(ParseDateByType(FormatDateByType(type, "/", march15), type, "/"), march15) << type;
}

TEST(DateText, ArbitraryTextsGiveADateOfYears1To9999OrNone)
{
    // The alphabet mixes digits, separators, a space, a letter, a control character and a CJK
    // character; the fixed seed makes the 2000 texts the same on every run, and the types 0 to 6
    // include invalid ones.
    const QString alphabet = QStringLiteral("0123456789/-. +x\x03") + QChar(0x4e00);
    QRandomGenerator random(7);
    for (int i = 0; i < 2000; ++i) {
        QString text;
        for (int n = int(random.bounded(16)); n > 0; --n)
            text += alphabet[int(random.bounded(alphabet.size()))];
        const OptionalDate date = ParseDateByType(text, int(random.bounded(7)), QStringLiteral("/"));
        // Getting no date is acceptable; only a returned date is checked for validity and range.
        if (date) {
            EXPECT_TRUE(date->ok() && int(date->year()) >= 1 && int(date->year()) <= 9999) << text.toStdString();
        }
    }
}
