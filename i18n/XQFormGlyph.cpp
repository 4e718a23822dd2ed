/*
 * Builds the disabled half of a one-image button glyph and widens the glyph so that it holds both
 * halves. addDisabledImage checks the button's Glyph and NumGlyphs properties, then calls widen.
 * widen converts the bitmap to RGB32 and looks it up in a cache keyed by the picture and the
 * system button colours; on a miss, widenedImage draws the normal image on the left and
 * disabledImage on the right. disabledImage takes shape's bit mask and paints it twice, in
 * highlight then shadow. The cache is a function-local static shared by every call, and it is
 * emptied whole once it is full.
 */
#include "i18n/XQFormGlyph.h"

#include "platform/widgets/Bitmap.h"
#include "platform/widgets/Component.h"
#include "platform/widgets/PropertyAccess.h"
#include "platform/widgets/PropertyPath.h"

#include <QHash>
#include <QPainter>

namespace ravlinc {

namespace {

// Compared with red + green + blue. For example, (200, 100, 50) sums to 350 and is dark, while
// (200, 150, 50) sums to 400 and is not.
constexpr int kDarkSum = 384;

QRgb rgbOf(TColor color)
{
    // The alpha byte is forced to opaque, so a system colour compares equal to a pixel read from
    // an RGB32 image, which is ORed the same way.
    return colors::toQColor(color).rgb() | 0xFF000000u;
}

bool isDark(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < kDarkSum;
}

// The pixel at (x, y), or `self` outside the image.
QRgb neighbour(const QImage &image, int x, int y, QRgb self)
{
    // Because a missing neighbour counts as the pixel itself, a pixel on the image border is on
    // the outline only through a real transparent neighbour.
    return image.rect().contains(x, y) ? image.pixel(x, y) | 0xFF000000u : self;
}

bool onOutline(const QImage &image, int x, int y, QRgb self, QRgb transparent)
{
    // Only the four direct neighbours count; a pixel touching the transparent colour only
    // diagonally is not on the outline.
    const QPoint around[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const QPoint &d : around)
        if (neighbour(image, x + d.x(), y + d.y(), self) == transparent)
            return true;
    return false;
}

// Paints `colour` wherever the shape has a pixel, offset by `offset`.
void paintShape(QImage &target, const QBitArray &shape, int width, QPoint offset, QRgb colour)
{
    for (qsizetype i = 0; i < shape.size(); ++i) {
        // Bit i is column i % width and row i / width, matching shape's row-major order. With
        // width 16, bit 35 is (3, 2), and offset (1, 1) moves it to (4, 3).
        const QPoint at(int(i % width) + offset.x(), int(i / width) + offset.y());
        // Pixels pushed past the right or bottom edge by the offset are dropped.
        if (shape.testBit(i) && target.rect().contains(at))
            target.setPixel(at, colour);
    }
}

// Enough for every glyph of a program's windows; beyond it the cache starts again.
constexpr qsizetype MaxWidened = 512;

// The picture with every colour its disabled image is drawn in.
QByteArray wideningKey(const QImage &normal, QRgb transparent)
{
    // The key includes the colours and the size, so a change of system colours or a differently
    // shaped picture with the same bytes gives a new entry.
    const QRgb colours[] = {transparent, rgbOf(colors::clBtnFace), rgbOf(colors::clBtnHighlight),
                            rgbOf(colors::clBtnShadow), QRgb(normal.width()), QRgb(normal.height())};
    QByteArray key(reinterpret_cast<const char *>(colours), sizeof colours);
    for (int y = 0; y < normal.height(); ++y)
        key.append(reinterpret_cast<const char *>(normal.constScanLine(y)), qsizetype(normal.width()) * 4);
    return key;
}

} // namespace

QBitArray XQFormGlyph::shape(const QImage &image, QRgb transparent)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // The transparent colour is made opaque so that it compares equal to the ORed pixels below.
    transparent |= 0xFF000000u;
    QBitArray bits(qsizetype(rgb.width()) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = rgb.pixel(x, y) | 0xFF000000u;
            // The transparent colour itself never enters the shape, and a light pixel enters only
            // when it touches the transparent colour.
            if (pixel != transparent && (isDark(pixel) || onOutline(rgb, x, y, pixel, transparent)))
                bits.setBit(qsizetype(y) * rgb.width() + x);
        }
    return bits;
}

QImage XQFormGlyph::disabledImage(const QImage &image, QRgb transparent)
{
    const QBitArray bits = shape(image, transparent);
    QImage disabled(image.size(), QImage::Format_RGB32);
    disabled.fill(rgbOf(colors::clBtnFace));
    // The highlight is painted first, shifted by (1, 1); the shadow is painted at (0, 0) over it,
    // so the highlight shows only along the lower-right edges.
    paintShape(disabled, bits, image.width(), QPoint(1, 1), rgbOf(colors::clBtnHighlight));
    paintShape(disabled, bits, image.width(), QPoint(0, 0), rgbOf(colors::clBtnShadow));
    return disabled;
}

void XQFormGlyph::widen(TBitmap &glyph)
{
    const QImage normal = glyph.image().convertToFormat(QImage::Format_RGB32);
    const QRgb transparent = rgbOf(glyph.TransparentColor());
    // Windows show the same few glyphs on every opening: each is widened once for the colours.
    static QHash<QByteArray, QImage> widened;
    const QByteArray key = wideningKey(normal, transparent);
    // On a cache hit, the stored image replaces the glyph's image and nothing is painted.
    if (const auto found = widened.constFind(key); found != widened.constEnd())
        return glyph.setImage(*found);
    // When full, the whole cache is dropped rather than evicting one entry; the new entry then
    // starts it again.
    if (widened.size() >= MaxWidened)
        widened.clear();
    // insert answers an iterator to the stored copy, which is also handed to the glyph.
    glyph.setImage(*widened.insert(key, widenedImage(normal, transparent)));
}

QImage XQFormGlyph::widenedImage(const QImage &normal, QRgb transparent)
{
    QImage wide(normal.width() * 2, normal.height(), QImage::Format_RGB32);
    // The canvas is twice as wide and filled with the transparent colour before both halves are
    // drawn over it.
    wide.fill(transparent);
    QPainter painter(&wide);
    painter.drawImage(0, 0, normal);
    painter.drawImage(normal.width(), 0, disabledImage(normal, transparent));
    // Painting is ended before the image is returned.
    painter.end();
    return wide;
}

void XQFormGlyph::addDisabledImage(TComponent &button)
{
    // dynamic_cast gives null when the Glyph property holds no bitmap, and the check below then
    // leaves the button alone.
    auto *glyph = dynamic_cast<TBitmap *>(objectOf(PropertyTarget::resolve(&button, u"Glyph").value()));
    // Glyphs that already hold two or more images are skipped, so a second call never widens the
    // same glyph twice.
    if (!glyph || glyph->Empty() || GetOrdPropByName(&button, QStringLiteral("NumGlyphs")) != 1)
        return;
    widen(*glyph);
    // NumGlyphs now matches the doubled width; a later call then fails the NumGlyphs check above.
    SetOrdPropByName(&button, QStringLiteral("NumGlyphs"), 2);
}

} // namespace ravlinc
