#pragma once
// A button's glyph: one bitmap holding NumGlyphs side-by-side images (up, disabled, down,
// exclusive); the transparent colour is the bitmap's bottom-left pixel.

#include "platform/widgets/Bitmap.h"

#include <QIcon>

namespace ravlinc {

class ButtonGlyph {
public:
    TBitmap *bitmap() { return &m_bitmap; }
    const TBitmap &bitmap() const { return m_bitmap; }
    int numGlyphs() const { return m_numGlyphs; }
    // At least 1 and at most 4.
    void setNumGlyphs(int count) { m_numGlyphs = qBound(1, count, 4); }
    // Empty for an empty bitmap; the disabled image when there is one, else Qt's greyed one.
    QIcon icon() const;
    QSize imageSize() const;

private:
    TBitmap m_bitmap;
    int m_numGlyphs = 1;
};

} // namespace ravlinc
