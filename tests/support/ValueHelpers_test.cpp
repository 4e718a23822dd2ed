/*
 * Checks the small value helpers: choosing between two variants, telling blank values apart,
 * reading numbers, recognizing the loopback address and finding the temporary folder.
 */
#include "support/ValueHelpers.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace ravlinc;

TEST(ValueHelpers, ChoosesAndTestsValues)
{
    EXPECT_EQ(IIfVar(true, Variant(1), Variant("b")), Variant(1));
    EXPECT_EQ(IIfVar(false, Variant(1), Variant("b")), Variant("b"));
    EXPECT_TRUE(VarIsBlank(Variant()));
    EXPECT_TRUE(VarIsBlank(Variant::null()));
    // Only an unassigned or null variant is blank; an empty string or a zero is a value.
    EXPECT_FALSE(VarIsBlank(Variant("")));
    EXPECT_FALSE(VarIsBlank(Variant(0)));
}

TEST(ValueHelpers, StrToFloatDefReadsOnlyWholeNumbers)
{
    EXPECT_EQ(StrToFloatDef("1.5", 9), 1.5);
    EXPECT_EQ(StrToFloatDef(" -2 ", 9), -2);
    // The whole text must be a number with a dot decimal. Spaces around it are allowed, but a
    // comma, a suffix, an empty text or an overflow give the default.
    EXPECT_EQ(StrToFloatDef("1,5", 9), 9);
    EXPECT_EQ(StrToFloatDef("1.5h", 9), 9);
    EXPECT_EQ(StrToFloatDef("", 9), 9);
    EXPECT_EQ(StrToFloatDef("1e999", 9), 9);
}

TEST(ValueHelpers, OnlyTheLoopbackAddressIsLocal)
{
    EXPECT_TRUE(IsLocalHost("127.0.0.1"));
    EXPECT_FALSE(IsLocalHost("localhost"));
    EXPECT_FALSE(IsLocalHost("127.0.0.10"));
    EXPECT_FALSE(IsLocalHost(""));
}

TEST(ValueHelpers, TempPathEndsWithTheSeparator)
{
    const QString path = GetLongTempPath();
    EXPECT_TRUE(path.endsWith(QDir::separator())) << path.toStdString();
    EXPECT_TRUE(QDir(path).exists());
    EXPECT_TRUE(QDir::isAbsolutePath(path));
}
