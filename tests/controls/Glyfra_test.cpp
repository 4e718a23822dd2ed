/*
 * Loads Glyfra.dll from the build's lib folder and tests its two exports directly. GetMaxBmpID
 * gives the highest picture number, and LoadBmp fills a GlyfraBitmap with a picture's size and,
 * given a large enough buffer, its pixels at three bytes each. The picture helper calls LoadBmp
 * twice: first to learn the size, then into a buffer of exactly that size.
 */
#include "Glyfra.h"
#include "platform/system/Library.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ravlinc;

namespace {

class GlyfraLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(library.load(QStringLiteral("Glyfra.dll"), {QStringLiteral(RAVLINC_BINARY_DIR "/lib")}))
            << library.errorString().toStdString();
        maxId = library.resolveAs<GlyfraGetMaxBmpIDFn>("GetMaxBmpID");
        load = library.resolveAs<GlyfraLoadBmpFn>("LoadBmp");
        ASSERT_TRUE(maxId && load);
    }

    struct Picture {
        int width = 0, height = 0;
        std::vector<unsigned char> pixels;
        unsigned rgb(int x, int y) const
        {
            // Pixels are stored row by row, three bytes each, packed with the first byte highest.
            const unsigned char *p = &pixels[(size_t(y) * width + x) * 3];
            return p[0] << 16 | p[1] << 8 | p[2];
        }
    };

    Picture picture(int number) const
    {
        GlyfraBitmap size{};
        // This first call passes no buffer and is relied on only for width and height.
        load(&size, number);
        Picture result{size.width, size.height, std::vector<unsigned char>(size_t(size.width) * size.height * 3)};
        GlyfraBitmap full{0, 0, result.pixels.data(), result.pixels.size()};
        EXPECT_EQ(load(&full, number), 1) << number;
        return result;
    }

    Library library;
    GlyfraGetMaxBmpIDFn maxId = nullptr;
    GlyfraLoadBmpFn load = nullptr;
};

} // namespace

TEST_F(GlyfraLibrary, EveryNumberIsASquareStripOnTheKeyColour)
{
    ASSERT_GE(maxId(), 85);
    for (int number = 1; number <= maxId(); ++number) {
        const Picture p = picture(number);
        ASSERT_EQ(p.height, 16) << number;
        ASSERT_EQ(p.width % p.height, 0) << number;
        // The bottom-left pixel is the key colour; each picture needs at least 12 pixels of other
        // colours and at least an eighth of its area in the key colour.
        const unsigned key = p.rgb(0, p.height - 1);
        int ink = 0, keyed = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                (p.rgb(x, y) == key ? keyed : ink) += 1;
        EXPECT_GE(ink, 12) << "no shape in picture " << number;
        EXPECT_GE(keyed, p.width * p.height / 8) << "no background in picture " << number;
    }
}

TEST_F(GlyfraLibrary, GlyphCountsTheWindowsExpect)
{
    struct Case { int number; int glyphs; };
    for (const Case c : {Case{4, 2}, {8, 1}, {9, 1}, {28, 1}, {31, 1}, {39, 1}, {47, 1}, {61, 1}, {81, 1}, {85, 1}})
        EXPECT_EQ(picture(c.number).width, 16 * c.glyphs) << c.number;
}

TEST_F(GlyfraLibrary, RefusesUnknownNumbersAndShortBuffers)
{
    for (int number : {0, -1, maxId() + 1}) {
        GlyfraBitmap bitmap{7, 7, nullptr, 0};
        EXPECT_EQ(load(&bitmap, number), 0);
        EXPECT_EQ(bitmap.width, 0);
    }
    EXPECT_EQ(load(nullptr, 8), 0);

    // A 48-byte buffer holds one 16-pixel row while picture 8 needs 16 * 16 * 3 = 768 bytes, so
    // the load fails yet still reports the size.
    unsigned char small[16 * 3] = {};
    GlyfraBitmap shortBuffer{0, 0, small, sizeof small};
    EXPECT_EQ(load(&shortBuffer, 8), 0);
    EXPECT_EQ(shortBuffer.width, 16);
    EXPECT_EQ(shortBuffer.height, 16);
}
