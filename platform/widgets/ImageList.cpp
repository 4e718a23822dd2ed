#include "platform/widgets/ImageList.h"

namespace ravlinc {

const ClassInfo &TImageList::staticClassInfo()
{
    static const ClassInfo custom(QStringLiteral("TCustomImageList"), &TComponent::staticClassInfo());
    static const ClassInfo drag(QStringLiteral("TDragImageList"), &custom);
    static const ClassInfo info(
        QStringLiteral("TImageList"), &drag,
        {prop::integer(QStringLiteral("Height"), &TImageList::Height, &TImageList::SetHeight),
         prop::integer(QStringLiteral("Width"), &TImageList::Width, &TImageList::SetWidth)});
    return info;
}

int TImageList::Add(const TBitmap &bitmap)
{
    const int first = Count();
    if (bitmap.Empty())
        return -1;
    const QPixmap all = bitmap.pixmap();
    for (int x = 0; x + m_width <= all.width(); x += m_width)
        m_images << all.copy(x, 0, m_width, qMin(m_height, all.height()));
    return Count() > first ? first : -1;
}

int TImageList::AddMasked(const TBitmap &bitmap, TColor maskColor)
{
    TBitmap masked(bitmap.image());
    masked.SetTransparent(true);
    masked.SetTransparentColor(maskColor);
    return Add(masked);
}

QPixmap TImageList::pixmap(int index) const
{
    return index >= 0 && index < Count() ? m_images[index] : QPixmap();
}

QIcon TImageList::icon(int index) const
{
    const QPixmap picture = pixmap(index);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

} // namespace ravlinc
