#pragma once
// The disabled image of a one-image button glyph: the glyph's shape embossed in the system
// highlight and shadow colours on the button face, placed beside the normal image.
//
// Shape: every pixel that is not exactly the transparent colour and is either dark (red + green
// + blue below 384) or lies on the outline (a neighbour above, below, left or right is
// transparent; at the border the missing neighbour counts as the pixel itself). Light pixels
// inside the picture vanish.

#include <QBitArray>
#include <QImage>

namespace ravlinc {

class TComponent;
class TBitmap;

class XQFormGlyph {
public:
    // A button whose published glyph holds one image gets two; others are left alone.
    static void addDisabledImage(TComponent &button);
    // Widens a one-image bitmap to (normal, disabled).
    static void widen(TBitmap &glyph);
    // The shape's pixels, row by row.
    static QBitArray shape(const QImage &image, QRgb transparent);
    // The disabled image for an image and its transparent colour.
    static QImage disabledImage(const QImage &image, QRgb transparent);

private:
    // (normal, disabled) side by side.
    static QImage widenedImage(const QImage &normal, QRgb transparent);
};

} // namespace ravlinc
