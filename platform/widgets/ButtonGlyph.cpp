#include "platform/widgets/ButtonGlyph.h"

namespace ravlinc {

QIcon ButtonGlyph::icon() const
{
    if (m_bitmap.Empty())
        return {};
    QIcon icon(m_bitmap.frame(0, m_numGlyphs));
    if (m_numGlyphs > 1)
        icon.addPixmap(m_bitmap.frame(1, m_numGlyphs), QIcon::Disabled);
    if (m_numGlyphs > 2)
        icon.addPixmap(m_bitmap.frame(2, m_numGlyphs), QIcon::Normal, QIcon::On);
    return icon;
}

QSize ButtonGlyph::imageSize() const
{
    return m_bitmap.Empty() ? QSize() : QSize(m_bitmap.Width() / m_numGlyphs, m_bitmap.Height());
}

} // namespace ravlinc
