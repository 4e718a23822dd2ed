/*
 * Checks that the process-wide edition starts as 9.0, that byName returns null for an unknown
 * name, and that setEdition switches it; the test sets 9.0 back so later tests see the default.
 */
#include "support/Edition.h"

#include <gtest/gtest.h>

using namespace ravlinc;

TEST(Edition, ModulesDefaultTo90AndFindEditionsByName)
{
    EXPECT_EQ(edition().name, "9.0");
    ASSERT_NE(Edition::byName("7.2"), nullptr);
    EXPECT_EQ(Edition::byName("7.2")->defaultCodePage, "950");
    EXPECT_EQ(Edition::byName("8.0"), nullptr);
    setEdition(Edition::v70());
    EXPECT_FALSE(edition().ymdRangeCheck);
    setEdition(Edition::v90());
}
