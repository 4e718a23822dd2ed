#pragma once
// TSpeedButton: a button that never takes the focus, with a glyph, a flat look, and a down state
// shared by the buttons of one group index in the same parent.

#include "platform/widgets/ButtonGlyph.h"
#include "platform/widgets/Control.h"

#include <QToolButton>

namespace ravlinc {

class TSpeedButton : public QToolButton, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TSpeedButton(TComponent *owner = nullptr);

    bool IsWindowed() const override { return false; }

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption);
    TBitmap *Glyph() const { return const_cast<ButtonGlyph &>(m_glyph).bitmap(); }
    int NumGlyphs() const { return m_glyph.numGlyphs(); }
    void SetNumGlyphs(int count);
    bool Flat() const { return autoRaise(); }
    void SetFlat(bool flat) { setAutoRaise(flat); }
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int index);
    bool AllowAllUp() const { return m_allowAllUp; }
    void SetAllowAllUp(bool allow) { m_allowAllUp = allow; }
    bool Down() const { return isChecked(); }
    void SetDown(bool down);

    // What a user's click does: the group's down state, then OnClick.
    void Click();

private:
    void glyphChanged();
    QVector<TSpeedButton *> groupMates() const;
    void updateLook();

    ButtonGlyph m_glyph;
    int m_groupIndex = 0;
    bool m_allowAllUp = false;
};

} // namespace ravlinc
