#pragma once
// The glyph library Glyfra, loaded on first use from beside the program (or its ../lib).

#include <QImage>

namespace ravlinc {

class GlyphLibrary {
public:
    // The highest picture number; 0 when the library cannot be loaded.
    static int maxId();
    // Picture `number` as a strip of square glyphs; null when the library gives none.
    static QImage picture(int number);
};

} // namespace ravlinc
