#pragma once
// TGSpeedButton: a speed button whose picture is chosen by number from the glyph library.
// The picture is not stored with the window: it is loaded whenever GlyphIndex is set.

#include "platform/widgets/SpeedButton.h"

namespace ravlinc {

class TGSpeedButton : public TSpeedButton {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TGSpeedButton(TComponent *owner = nullptr);

    int GlyphIndex() const { return m_glyphIndex; }
    void SetGlyphIndex(int index);
    int HintIndex() const { return m_hintIndex; }
    void SetHintIndex(int index) { m_hintIndex = index; }
    // The last GlyphIndex named a picture of the library that could not be loaded.
    bool GlyphFailed() const { return m_glyphFailed; }

private:
    void showPicture(const QImage &picture);

    int m_glyphIndex = 0;
    int m_hintIndex = 0;
    bool m_glyphFailed = false;
};

} // namespace ravlinc
