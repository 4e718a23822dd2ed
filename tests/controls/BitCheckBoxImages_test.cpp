/*
 * Checks the three check-state pictures that BitCheckBoxImages hands out. Each must be 19 by 14
 * and unlike the other two. They are shared by cacheKey across calls, so a box that paints its own
 * copy detaches it and later callers still get the untouched picture.
 */
#include "controls/BitCheckBoxImages.h"

#include <gtest/gtest.h>

using namespace ravlinc;

TEST(BitCheckBoxImages, ThreeDistinctPicturesOnAKeyColour)
{
    QList<QImage> images;
    for (Qt::CheckState state : {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked}) {
        const QImage image = BitCheckBoxImages::forState(state);
        ASSERT_EQ(image.size(), QSize(19, 14)) << state;
        // The bottom-left pixel is taken as the key colour; (9, 6) lies inside the box, so a match
        // there would make the box draw as transparent.
        const QRgb key = image.pixel(0, image.height() - 1);
        EXPECT_NE(image.pixel(9, 6), key) << "the box is transparent in state " << state;
        for (const QImage &other : images)
            EXPECT_NE(image, other);
        images << image;
    }
    EXPECT_EQ(BitCheckBoxImages::named(QStringLiteral("CHECKED")), images.at(1));
    EXPECT_TRUE(BitCheckBoxImages::named(QStringLiteral("NONE")).isNull());
}

TEST(BitCheckBoxImages, DecodedOnceAndSharedUntilABoxChangesItsCopy)
{
    const QImage first = BitCheckBoxImages::forState(Qt::Checked);
    EXPECT_EQ(BitCheckBoxImages::forState(Qt::Checked).cacheKey(), first.cacheKey());
    QImage changed = BitCheckBoxImages::forState(Qt::Checked);
    changed.fill(Qt::red);
    EXPECT_EQ(BitCheckBoxImages::forState(Qt::Checked), first);
    // A value outside the three check states yields a null image, as the unknown name "NONE" does
    // above.
    EXPECT_TRUE(BitCheckBoxImages::forState(Qt::CheckState(7)).isNull());
}
