/*
 * Implements a speed button whose glyph comes from the glyph library by number. SetGlyphIndex
 * shows the library picture for ids 1 to maxId. Otherwise it shows the number as the caption and
 * clears the glyph, and an in-range id whose picture failed also sets m_glyphFailed and shows the
 * read error.
 */
#include "controls/GSpeedButton.h"

#include "controls/ControlTexts.h"
#include "controls/ErrorDialog.h"
#include "controls/GlyphLibrary.h"

namespace ravlinc {

const ClassInfo &TGSpeedButton::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TGSpeedButton"), &TSpeedButton::staticClassInfo(),
        {prop::integer(QStringLiteral("GlyphIndex"), &TGSpeedButton::GlyphIndex, &TGSpeedButton::SetGlyphIndex),
         prop::integer(QStringLiteral("HintIndex"), &TGSpeedButton::HintIndex, &TGSpeedButton::SetHintIndex)});
    return info;
}

TGSpeedButton::TGSpeedButton(TComponent *owner) : TSpeedButton(owner) {}

void TGSpeedButton::SetGlyphIndex(int index)
{
    if (index == m_glyphIndex)
        return;
    m_glyphIndex = index;
    m_glyphFailed = false;
    // Ids of 0 or less, or past maxId, show the number without an error.
    const bool inLibrary = index > 0 && index <= GlyphLibrary::maxId();
    const QImage picture = inLibrary ? GlyphLibrary::picture(index) : QImage();
    if (!picture.isNull())
        return showPicture(picture);
    // Without a picture the button shows the number it was given.
    SetCaption(QString::number(index));
    Glyph()->setImage(QImage());
    if (inLibrary) {
        m_glyphFailed = true;
        ErrorDialog::show(ControlTexts::current().readBmpFailed);
    }
}

void TGSpeedButton::showPicture(const QImage &picture)
{
    SetCaption(QString());
    Glyph()->setImage(picture);
    // A strip of square images; an empty or tall picture still counts as one.
    SetNumGlyphs(qMax(1, picture.width() / qMax(1, picture.height())));
}

} // namespace ravlinc
