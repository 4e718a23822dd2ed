/*
 * Implements TImageList's loading and lookup. Setting Width, Height or Bitmap re-reads the named
 * picture file and cuts it again through loadBitmap. Add slices any bitmap into tiles of the
 * list's width, from left to right, and appends them. pixmap and icon look pictures up by their
 * index. The class info chains TImageList under TDragImageList and TCustomImageList, so the
 * properties Bitmap, Height and Width can be set by name.
 */
#include "platform/widgets/ImageList.h"

#include "platform/widgets/PictureFiles.h"

#include <QLoggingCategory>

namespace ravlinc {

namespace {

Q_LOGGING_CATEGORY(imagesLog, "ravlinc.images")

} // namespace

const ClassInfo &TImageList::staticClassInfo()
{
    static const ClassInfo custom(QStringLiteral("TCustomImageList"), &TComponent::staticClassInfo());
    static const ClassInfo drag(QStringLiteral("TDragImageList"), &custom);
    static const ClassInfo info(
        QStringLiteral("TImageList"), &drag,
        {prop::string(QStringLiteral("Bitmap"), &TImageList::Bitmap, &TImageList::SetBitmap),
         prop::integer(QStringLiteral("Height"), &TImageList::Height, &TImageList::SetHeight),
         prop::integer(QStringLiteral("Width"), &TImageList::Width, &TImageList::SetWidth)});
    return info;
}

void TImageList::SetWidth(int width)
{
    // At least 1, so the cutting loop in Add always moves forward; a width of 0 becomes 1.
    m_width = qMax(1, width);
    loadBitmap();
}

void TImageList::SetHeight(int height)
{
    m_height = qMax(1, height);
    loadBitmap();
}

void TImageList::SetBitmap(const QString &path)
{
    m_bitmap = path;
    loadBitmap();
}

void TImageList::loadBitmap()
{
    // With no file named, a size change keeps the pictures that Add put in.
    if (m_bitmap.isEmpty())
        return;
    // Pictures added earlier by Add are dropped as well, not just those from the file.
    Clear();
    TBitmap pictures(PictureFiles::get(m_bitmap));
    if (pictures.Empty()) {
        qCWarning(imagesLog).noquote() << QStringLiteral("%1: no pictures in %2").arg(Name(), m_bitmap);
        return;
    }
    // Pictures with soft edges keep them; a key colour is for those without.
    pictures.SetTransparent(!pictures.image().hasAlphaChannel());
    Add(pictures);
}

int TImageList::Add(const TBitmap &bitmap)
{
    const int first = Count();
    if (bitmap.Empty())
        return -1;
    const QPixmap all = bitmap.pixmap();
    // Example: a picture 100 px wide at width 16 gives 6 tiles at x = 0 to 80, and the last 4 px
    // are dropped. A picture narrower than the width gives none.
    for (int x = 0; x + m_width <= all.width(); x += m_width)
        m_images << all.copy(x, 0, m_width, qMin(m_height, all.height()));
    // Returns -1 when nothing was cut, so a caller never gets the index of a picture that was not
    // added.
    return Count() > first ? first : -1;
}

int TImageList::AddMasked(const TBitmap &bitmap, TColor maskColor)
{
    // Transparency is set on a new TBitmap built from the image, so the caller's const bitmap
    // keeps its own settings.
    TBitmap masked(bitmap.image());
    masked.SetTransparent(true);
    masked.SetTransparentColor(maskColor);
    return Add(masked);
}

QPixmap TImageList::pixmap(int index) const
{
    // An index out of range gives a null pixmap, which icon turns into an empty QIcon.
    return index >= 0 && index < Count() ? m_images[index] : QPixmap();
}

QIcon TImageList::icon(int index) const
{
    const QPixmap picture = pixmap(index);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

} // namespace ravlinc
