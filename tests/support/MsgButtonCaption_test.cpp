/*
 * Checks that standard button names map to fixed Chinese captions, some with an ampersand
 * accelerator, that unknown or empty names come back unchanged, and that the 7.2 edition keeps the
 * plain name.
 */
#include "support/MsgButtonCaption.h"

#include "support/Edition.h"
#include "tests/common/EditionScope.h"

#include <gtest/gtest.h>

using namespace ravlinc;

TEST(MsgButtonCaption, StandardButtonsGetTheirCaptions)
{
    EXPECT_EQ(MsgButtonCaption("Yes"), QString::fromUtf16(u"是(&Y)"));
    EXPECT_EQ(MsgButtonCaption("OK"), QString::fromUtf16(u"确定"));
    EXPECT_EQ(MsgButtonCaption("NoToAll"), QString::fromUtf16(u"全否(&o)"));
    EXPECT_EQ(MsgButtonCaption("Help"), QString::fromUtf16(u"帮助(&H)"));
    EXPECT_EQ(MsgButtonCaption("Close"), "Close");
    EXPECT_EQ(MsgButtonCaption(""), "");
}

TEST(MsgButtonCaption, EditionsWithPlatformCaptionsKeepTheName)
{
    const ravlinc::test::EditionScope scope(Edition::v72());
    EXPECT_EQ(MsgButtonCaption("Yes"), "Yes");
}
