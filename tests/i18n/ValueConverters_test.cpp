/*
 * Tests the variant converters that turn wide strings into code-page byte strings and back,
 * walking arrays and nested lists while numbers and nulls pass through unchanged.
 */
#include "i18n/ValueConverters.h"

#include "platform/system/CodePage.h"

#include <gtest/gtest.h>

using namespace ravlinc;

namespace {
const QString kText = QStringLiteral("委外验收");
}

TEST(ValueConverters, WideToAnsiConvertsTextsAndLeavesOtherCellsOfAnyShape)
{
    Variant grid = Variant::array({{0, 2}, {0, 2}});
    grid.item(0, 0) = kText;
    grid.item(1, 0) = 42;
    grid.item(0, 1) = Variant::list({"a", 3.5});
    grid.item(1, 1) = Variant::null();

    // 936 is the target code page, and only cells holding a QString are turned into byte strings.
    const Variant out = VarWideToAnsi(grid, 936);
    EXPECT_EQ(out.at(0, 0), Variant::ansi(CodePage::fromUnicode(kText, 936), 936));
    EXPECT_EQ(out.at(1, 0), Variant(42));
    EXPECT_EQ(out.at(0, 1).at(0), Variant::ansi("a", 936));
    EXPECT_EQ(out.at(0, 1).at(1), Variant(3.5));
    EXPECT_TRUE(out.at(1, 1).isNull());
    EXPECT_EQ(grid.at(0, 0), Variant(kText)) << "the input is a value, not changed in place";
}

TEST(ValueConverters, AnsiToWideDecodesByteTextsWithTheirOwnCodePage)
{
    const Variant big5 = Variant::ansi(CodePage::fromUnicode(QStringLiteral("驗收"), 950), 950);
    const Variant gb = Variant::ansi(CodePage::fromUnicode(kText, 936), 936);
    // Each byte string carries its own code page, which wins over the 936 argument, so the Big5
    // entry decodes as traditional text.
    const Variant out = VarAnsiToWide(Variant::list({big5, gb, kText, 7}), 936);
    EXPECT_EQ(out, Variant::list({QStringLiteral("驗收"), kText, kText, 7}));
    // A byte string tagged with code page 0 falls back to the code page passed in.
    EXPECT_EQ(VarAnsiToWide(Variant::ansi(CodePage::fromUnicode(kText, 936), 0), 936), Variant(kText));
}

TEST(ValueConverters, BlankValuesAndRoundTrips)
{
    // An empty variant stays empty and a null stays null.
    EXPECT_TRUE(VarWideToAnsi(Variant(), 936).isEmpty());
    EXPECT_TRUE(VarAnsiToWide(Variant::null(), 936).isNull());
    const Variant job = Variant::list({Variant::list({kText, "x"}), 5});
    EXPECT_EQ(VarAnsiToWide(VarWideToAnsi(job, 936), 936), job);
    EXPECT_EQ(AnsiToWideCP(WideToAnsiCP(kText, 936), 936), kText);
}
