#pragma once
// Which icon each picture number shows, in which ink, and how many glyphs its strip holds.

#include <QRgb>

namespace glyfra {

struct GlyphEntry {
    int number;
    const char *icon;  // file name in the icon folder, without ".png"
    QRgb ink;
    int glyphs;        // 1, or 2 with a disabled image beside the normal one
};

class GlyphCatalogue {
public:
    static const GlyphEntry *find(int number);
    static int highestNumber();
    static QRgb keyColour();
    static QRgb disabledInk();
};

} // namespace glyfra
