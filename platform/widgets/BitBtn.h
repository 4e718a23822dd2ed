/*
 * Declares TBitBtn, a TButton that publishes a Glyph bitmap and NumGlyphs and shows them as its
 * icon.
 */
#pragma once
// TBitBtn: a push button with a glyph.

#include "platform/widgets/Button.h"
#include "platform/widgets/ButtonGlyph.h"

namespace ravlinc {

class TBitBtn : public TButton {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TBitBtn(TComponent *owner = nullptr);

    // Hands out a mutable bitmap from a const getter, so a property can be edited in place.
    TBitmap *Glyph() const { return const_cast<ButtonGlyph &>(m_glyph).bitmap(); }
    int NumGlyphs() const { return m_glyph.numGlyphs(); }
    void SetNumGlyphs(int count);

private:
    void glyphChanged();
    ButtonGlyph m_glyph;
};

} // namespace ravlinc
