#pragma once
// TXqBtnDBEdit: a data-aware edit with an attached label and a square lookup glyph button,
// "F2Button", right of it. The button raises OnDialog, or else asks for the edit's lookup.

#include "controls/GSpeedButton.h"
#include "controls/XqDBEdit.h"

namespace ravlinc {

class TXqBtnDBEdit : public TXqDBEdit {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TXqBtnDBEdit(TComponent *owner = nullptr);

    TGSpeedButton *F2Button() const { return m_button; }
    int ButtonSpacing() const { return m_buttonSpacing; }
    void SetButtonSpacing(int spacing);
    int GlyphIndex() const { return m_button ? m_button->GlyphIndex() : 0; }
    void SetGlyphIndex(int index);
    QString ButtonHint() const { return m_button ? m_button->Hint() : QString(); }
    void SetButtonHint(const QString &hint);

    void Notification(TComponent *removed) override;

protected:
    QVector<TControl *> attached() const override;
    void placeAttached() override;

private:
    void buttonClicked();

    TGSpeedButton *m_button = nullptr;
    int m_buttonSpacing = 2;
};

} // namespace ravlinc
