/*
 * Tests the strict number parsers: spaces around the text are allowed, and any other extra
 * character, sign error or out-of-range value gives no value.
 */
#include "support/NumberText.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace ravlinc;

TEST(NumberText, WholeNumbersIgnoreSpaceAndRefuseAnythingElse)
{
    EXPECT_EQ(parseInteger(" 42 "), 42);
    EXPECT_EQ(parseInteger("+7"), 7);
    EXPECT_EQ(parseInteger("-15"), -15);
    // The limit is the 32-bit int range: 2147483647 parses, and one past either end gives no value
    // rather than a wrapped number.
    EXPECT_EQ(parseInteger("2147483647"), 2147483647);
    for (const char *text : {"", " ", "+", "+-1", "1.0", "12a", "0x10", "1 000", "2147483648", "-2147483649"})
        EXPECT_EQ(parseInteger(text), std::nullopt) << text;
    EXPECT_EQ(parseInteger(QString::fromUtf16(u"４２")), std::nullopt);  // full-width digits
}

TEST(NumberText, DecimalsUseThePointWhateverTheLocale)
{
    // A German default locale, whose decimal separator is a comma, shows that parsing ignores the
    // locale; the C locale is set back at the end.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(parseDecimal("1.5"), 1.5);
    EXPECT_EQ(parseDecimal(" -2.25 "), -2.25);
    EXPECT_EQ(parseDecimal("+3e2"), 300.0);
    EXPECT_EQ(parseDecimal(".5"), 0.5);
    // Infinity, NaN and values that overflow a double, such as 1e400, are refused like malformed
    // text.
    for (const char *text : {"", "1,5", "1.000,5", "1,000", "inf", "nan", "1e400", "1.5x", "--1"})
        EXPECT_EQ(parseDecimal(text), std::nullopt) << text;
    QLocale::setDefault(QLocale::c());
}
