#pragma once
// The glyph library Glyfra, loaded on first use from beside the program (or its ../lib). The
// pictures are the library's own and never change while it is loaded: each is read once.

#include <QImage>

namespace ravlinc {

class GlyphLibrary {
public:
    // The highest picture number; 0 when the library cannot be loaded.
    static int maxId();
    // Picture `number` as a strip of square glyphs; null when the library gives none.
    static QImage picture(int number);

private:
    static QImage load(int number);
};

} // namespace ravlinc
