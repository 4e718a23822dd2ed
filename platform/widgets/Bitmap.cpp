/*
 * Implements TBitmap: an image with an optional transparent colour, turned into pixmaps for
 * display. pixmap() builds the displayed pixmap once and keeps it until changed() drops it. Every
 * setter calls changed(), which also runs the change handler. Masked pixmaps and cut frames are
 * also kept in process-wide caches of bounded size, keyed by the cache key of the image or pixmap.
 */
#include "platform/widgets/Bitmap.h"

#include "platform/widgets/KeptValues.h"

#include <QBitmap>

namespace ravlinc {

namespace {

// Far more pictures than a program's windows show. A picture's cache key is never reused for
// other contents.
constexpr qsizetype kMostPixmapsKept = 512;

// A picture masked in one colour.
QPixmap maskedPixmap(const QImage &image, QRgb transparent)
{
    // The key holds both the image and the colour, so the same picture masked in two colours is
    // kept twice.
    static KeptValues<std::pair<qint64, QRgb>, QPixmap> masked(kMostPixmapsKept);
    return masked.get({image.cacheKey(), transparent}, [&] {
        QPixmap pixmap = QPixmap::fromImage(image);
        // Only pixels of exactly the transparent colour become transparent in the mask.
        pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(transparent, Qt::MaskInColor)));
        return pixmap;
    });
}

// A part of a picture: a button cuts its glyph into its images whenever the glyph or its count
// changes.
QPixmap cutPixmap(const QPixmap &whole, const QRect &part)
{
    static KeptValues<std::pair<qint64, QRect>, QPixmap> parts(kMostPixmapsKept);
    return parts.get({whole.cacheKey(), part}, [&] { return whole.copy(part); });
}

} // namespace

const ClassInfo &TBitmap::staticClassInfo()
{
    // TGraphic publishes nothing of its own; it only sits between TBitmap and TPersistent in the
    // ancestry.
    static const ClassInfo graphic(QStringLiteral("TGraphic"), &TPersistent::staticClassInfo());
    static const ClassInfo info(
        QStringLiteral("TBitmap"), &graphic,
        {prop::readOnly(QStringLiteral("Height"), PropertyKind::Integer, &TBitmap::Height),
         prop::boolean(QStringLiteral("Transparent"), &TBitmap::Transparent, &TBitmap::SetTransparent),
         prop::named(QStringLiteral("TransparentColor"), colors::idents, &TBitmap::TransparentColor,
                     &TBitmap::SetTransparentColor),
         prop::readOnly(QStringLiteral("Width"), PropertyKind::Integer, &TBitmap::Width)});
    return info;
}

bool TBitmap::LoadFromFile(const QString &path)
{
    QImage loaded(path);
    // A file that cannot be read as an image returns false and leaves the current picture
    // unchanged, with no change reported.
    if (loaded.isNull())
        return false;
    setImage(loaded);
    return true;
}

void TBitmap::setImage(const QImage &image)
{
    m_image = image;
    changed();
}

void TBitmap::SetTransparent(bool transparent)
{
    m_transparent = transparent;
    changed();
}

void TBitmap::SetTransparentColor(TColor color)
{
    m_transparentColor = color;
    changed();
}

void TBitmap::changed()
{
    // The cached pixmap is dropped before the handler runs, so a handler that asks for the pixmap
    // gets the new one.
    m_pixmap.reset();
    if (m_changed)
        m_changed();
}

TColor TBitmap::TransparentColor() const
{
    if (m_transparentColor)
        return *m_transparentColor;
    if (Empty())
        return colors::clDefault;
    // Without a set colour, the bottom-left pixel is used: x 0, y height minus 1.
    return colors::fromQColor(m_image.pixelColor(0, m_image.height() - 1));
}

QPixmap TBitmap::pixmap() const
{
    if (Empty())
        return {};
    if (!m_pixmap)
        m_pixmap = m_transparent ? maskedPixmap(m_image, colors::toQColor(TransparentColor()).rgb())
                                 : QPixmap::fromImage(m_image);
    return *m_pixmap;
}

QPixmap TBitmap::frame(int index, int count) const
{
    if (Empty() || count < 1 || index < 0 || index >= count)
        return {};
    // Integer division drops any remainder: a 50-pixel-wide bitmap holding 3 images gives three
    // 16-pixel images and ignores the last 2 columns.
    const int width = Width() / count;
    if (width == 0)
        return {};
    return cutPixmap(pixmap(), QRect(index * width, 0, width, Height()));
}

} // namespace ravlinc
