/*
 * Checks reading and writing the eight-digit year-month-day text, and the validity test, whose
 * 1753 lower bound depends on the current edition.
 */
#include "support/YmdText.h"

#include "support/Edition.h"
#include "tests/common/EditionScope.h"

#include <gtest/gtest.h>

using namespace ravlinc;
using namespace std::chrono;

TEST(YmdText, ReadsExactlyEightDigitsOfARealDate)
{
    EXPECT_EQ(YMDToDate("20240315"), (Date{year{2024} / March / 15}));
    for (const char *text : {"", "2024031", "202403150", "2024-3-15", "20240230", "00000101", "20241301",
                             "2024 315", "+2024031"})
        EXPECT_EQ(YMDToDate(text), std::nullopt) << text;
    // Full-width digits are not accepted as digits.
    EXPECT_EQ(YMDToDate(QString::fromUtf16(u"２０２４０３１５")), std::nullopt);
}

TEST(YmdText, ValidationMatchesWhatCanBeRead)
{
    struct Case {
        const char *text;
        bool valid;
    };
    // An empty text counts as valid even though YMDToDate gives no date for it; 1 January 1753 is
    // the earliest day accepted.
    const Case cases[] = {
        {"", true},          {"17530101", true}, {"99991231", true}, {"17521231", false},
        {"20230229", false}, {"20240229", true}, {"2024021", false}, {"2024021x", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsValidYMD(c.text), c.valid) << c.text;
}

TEST(YmdText, EditionsWithoutTheRangeTestAcceptEarlyDates)
{
    // Under edition 7.2 the 1753 bound is not applied, but a seven-digit text is still invalid.
    const ravlinc::test::EditionScope scope(Edition::v72());
    EXPECT_TRUE(IsValidYMD("17521231"));
    EXPECT_FALSE(IsValidYMD("2024021"));
}

TEST(YmdText, WritesInternalTexts)
{
    // The year is zero-padded to four digits, so year 24 is written as 0024.
    EXPECT_EQ(ymdText(Date{year{24} / January / 5}), "00240105");
    EXPECT_EQ(ymText(Date{year{2024} / March / 15}), "202403");
    EXPECT_EQ(ymdText(std::nullopt), "");
    EXPECT_EQ(ymText(std::nullopt), "");
}
