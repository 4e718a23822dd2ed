#include "platform/widgets/Bitmap.h"

#include <QBitmap>

namespace ravlinc {

const ClassInfo &TBitmap::staticClassInfo()
{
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
    return colors::fromQColor(m_image.pixelColor(0, m_image.height() - 1));
}

QPixmap TBitmap::pixmap() const
{
    if (Empty())
        return {};
    if (!m_pixmap) {
        m_pixmap = QPixmap::fromImage(m_image);
        if (m_transparent)
            m_pixmap->setMask(QBitmap::fromImage(m_image.createMaskFromColor(
                colors::toQColor(TransparentColor()).rgb(), Qt::MaskInColor)));
    }
    return *m_pixmap;
}

QPixmap TBitmap::frame(int index, int count) const
{
    if (Empty() || count < 1 || index < 0 || index >= count)
        return {};
    const int width = Width() / count;
    if (width == 0)
        return {};
    return pixmap().copy(index * width, 0, width, Height());
}

} // namespace ravlinc
