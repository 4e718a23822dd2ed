// The exported entry points: pictures from the catalogue, copied into the caller's buffer.
#include "Glyfra.h"

#include "GlyphCatalogue.h"
#include "GlyphRenderer.h"

#include <cstring>

int GetMaxBmpID(void)
{
    return glyfra::GlyphCatalogue::highestNumber();
}

int LoadBmp(GlyfraBitmap *bitmap, int number)
{
    if (!bitmap)
        return 0;
    // The sizes are zeroed first, so an unknown number leaves width and height at 0.
    bitmap->width = bitmap->height = 0;
    const glyfra::GlyphEntry *entry = glyfra::GlyphCatalogue::find(number);
    const QImage strip = entry ? glyfra::GlyphRenderer::render(*entry) : QImage();
    if (strip.isNull())
        return 0;
    bitmap->width = strip.width();
    bitmap->height = strip.height();
    // Three bytes per pixel: a 32 x 16 strip needs 96 bytes per row and 1536 in all.
    const size_t rowBytes = size_t(strip.width()) * 3;
    // The sizes are already set here, so a caller passing NULL pixels learns how large a buffer to
    // allocate.
    if (!bitmap->pixels || bitmap->capacity < rowBytes * size_t(strip.height()))
        return 0;
    for (int y = 0; y < strip.height(); ++y)
        std::memcpy(bitmap->pixels + rowBytes * size_t(y), strip.constScanLine(y), rowBytes);
    return 1;
}
