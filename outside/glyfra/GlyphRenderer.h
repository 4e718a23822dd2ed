#pragma once
// Draws a catalogue entry as a 24-bit strip: the icon's shape in the entry's ink (and, for a
// second glyph, in the disabled ink), its soft edges flattened onto the key colour, which
// also fills the bottom-left pixel.

#include "GlyphCatalogue.h"

#include <QImage>

namespace glyfra {

class GlyphRenderer {
public:
    // A null image when the icon is missing.
    static QImage render(const GlyphEntry &entry);

private:
    static void drawShape(QImage &strip, const QImage &shape, int left, QRgb ink);
};

} // namespace glyfra
