/*
 * Tests checkJobArray, which returns nothing for an array holding the promised number of filled
 * items. Otherwise it returns a message number with its arguments.
 */
#include "framework/JobArrayCheck.h"

#include <gtest/gtest.h>

namespace ravlinc {
namespace {

Variant filled(int low, int high)
{
    Variant items = Variant::array(low, high);
    for (int i = low; i <= high; ++i)
        items.item(i) = QStringLiteral("item %1").arg(i);
    return items;
}

TEST(JobArrayCheck, PromisedLengthAndNoEmptyItem)
{
    const QString label = QStringLiteral("选择条件文字");
    // Items 1 to 4 with four promised pass.
    EXPECT_FALSE(checkJobArray(filled(1, 4), 4, label));

    // Three items where four are promised give 000002, with the label, the promised count and the
    // count found.
    const auto shortArray = checkJobArray(filled(1, 3), 4, label);
    ASSERT_TRUE(shortArray);
    EXPECT_EQ(shortArray->number, QStringLiteral("000002"));
    EXPECT_EQ(shortArray->arguments, QStringList({label, QStringLiteral("4"), QStringLiteral("3")}));

    Variant gaps = filled(1, 4);
    gaps.item(3) = Variant::null();
    gaps.item(4) = Variant();
    // Null and empty items both count as gaps, and only the first, item 3, is reported, under
    // 000003.
    const auto firstGap = checkJobArray(gaps, 4, label);
    ASSERT_TRUE(firstGap);
    EXPECT_EQ(firstGap->number, QStringLiteral("000003"));
    EXPECT_EQ(firstGap->arguments.last(), QStringLiteral("3"));

    // An array starting above 1 lacks item 1; a non-array has no length at all.
    EXPECT_EQ(checkJobArray(filled(2, 4), 4, label)->arguments.last(), QStringLiteral("1"));
    EXPECT_EQ(checkJobArray(Variant(QStringLiteral("x")), 4, label)->number, QStringLiteral("000002"));
}

} // namespace
} // namespace ravlinc
