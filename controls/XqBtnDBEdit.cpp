/*
 * Adds the F2Button speed button to the data-aware edit. The button joins the attached controls,
 * so the inherited handling of placement, enabling and visibility reaches it, and placeAttached
 * puts it right of the edit after the label is placed. Free notifications in both directions let
 * Notification clear m_button when the button is destroyed, which is why every use checks it.
 */
#include "controls/XqBtnDBEdit.h"

#include "controls/LookupRequest.h"

namespace ravlinc {

const ClassInfo &TXqBtnDBEdit::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TXqBtnDBEdit"), &TXqDBEdit::staticClassInfo(),
        {prop::string(QStringLiteral("ButtonHint"), &TXqBtnDBEdit::ButtonHint, &TXqBtnDBEdit::SetButtonHint),
         prop::integer(QStringLiteral("ButtonSpacing"), &TXqBtnDBEdit::ButtonSpacing,
                       &TXqBtnDBEdit::SetButtonSpacing),
         prop::integer(QStringLiteral("GlyphIndex"), &TXqBtnDBEdit::GlyphIndex, &TXqBtnDBEdit::SetGlyphIndex),
         prop::event(QStringLiteral("OnDialog"))});
    return info;
}

TXqBtnDBEdit::TXqBtnDBEdit(TComponent *owner) : TXqDBEdit(owner), m_button(new TGSpeedButton(this))
{
    m_button->SetName(QStringLiteral("F2Button"));
    m_button->SetFlat(true);
    // Glyph 8 is the starting glyph; the GlyphIndex property changes it.
    m_button->SetGlyphIndex(8);
    FreeNotification(m_button);
    m_button->FreeNotification(this);
    connect(m_button, &QToolButton::clicked, this, [this] { buttonClicked(); });
}

void TXqBtnDBEdit::SetButtonSpacing(int spacing)
{
    // Any value is kept, negative values included, unlike the label spacing.
    m_buttonSpacing = spacing;
    placeAttached();
}

void TXqBtnDBEdit::SetGlyphIndex(int index)
{
    if (m_button)
        m_button->SetGlyphIndex(index);
}

void TXqBtnDBEdit::SetButtonHint(const QString &hint)
{
    if (m_button)
        m_button->SetHint(hint);
}

void TXqBtnDBEdit::Notification(TComponent *removed)
{
    TXqDBEdit::Notification(removed);
    if (removed == m_button)
        m_button = nullptr;
}

QVector<TControl *> TXqBtnDBEdit::attached() const
{
    QVector<TControl *> controls = TXqDBEdit::attached();
    if (m_button)
        controls << m_button;
    return controls;
}

void TXqBtnDBEdit::placeAttached()
{
    TXqDBEdit::placeAttached();
    if (m_button)
        m_button->SetBounds(Left() + Width() + m_buttonSpacing, Top(), Height(), Height());
}

void TXqBtnDBEdit::buttonClicked()
{
    // The lookup request is sent only when fire returns false for OnDialog.
    if (!fire(u"OnDialog"))
        LookupRequest::send(this);
}

} // namespace ravlinc
