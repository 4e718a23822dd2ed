/*
 * Checks DuplicateRule: cd_None is inactive and never calls captions the same, cd_CheckCase needs
 * exact text, and cd_CaseInsensitive folds case fully, so "straße" matches "STRASSE", while
 * spacing still counts.
 */
#include "controls/DuplicateRule.h"

#include <gtest/gtest.h>

using namespace ravlinc;

TEST(DuplicateRule, ComparesCaptionsAsEachModeSays)
{
    struct Case { TCheckDuplicate mode; QString a, b; bool same; };
    const Case cases[] = {
        {cd_None, "abc", "abc", false},
        {cd_CheckCase, "abc", "abc", true},
        {cd_CheckCase, "abc", "ABC", false},
        {cd_CaseInsensitive, "abc", "ABC", true},
        {cd_CaseInsensitive, "straße", "STRASSE", true},
        {cd_CaseInsensitive, "供应商", "供应商", true},
        {cd_CaseInsensitive, "abc", "abd", false},
        {cd_CaseInsensitive, "abc ", "abc", false},
    };
    for (const Case &c : cases) {
        const DuplicateRule rule(c.mode);
        EXPECT_EQ(rule.isActive(), c.mode != cd_None);
        EXPECT_EQ(rule.sameCaption(c.a, c.b), c.same) << c.a.toStdString() << " / " << c.b.toStdString();
    }
}
