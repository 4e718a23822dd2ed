/*
 * Gives TBitBtn a glyph: whenever the glyph bitmap or its image count changes, the button takes
 * its icon and icon size again from the glyph.
 */
#include "platform/widgets/BitBtn.h"

namespace ravlinc {

const ClassInfo &TBitBtn::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TBitBtn"), &TButton::staticClassInfo(),
                                {prop::object(QStringLiteral("Glyph"), &TBitBtn::Glyph),
                                 prop::integer(QStringLiteral("NumGlyphs"), &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs)});
    return info;
}

TBitBtn::TBitBtn(TComponent *owner) : TButton(owner)
{
    // The bitmap is part of this button's own member, so the captured this lives at least as long
    // as the handler.
    m_glyph.bitmap()->setChangeHandler([this] { glyphChanged(); });
}

void TBitBtn::glyphChanged()
{
    setIcon(m_glyph.icon());
    setIconSize(m_glyph.imageSize());
}

void TBitBtn::SetNumGlyphs(int count)
{
    m_glyph.setNumGlyphs(count);
    // The count is kept outside the bitmap, so changing it does not reach the change handler, and
    // the icon is refreshed here instead.
    glyphChanged();
}

} // namespace ravlinc
