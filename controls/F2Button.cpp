/*
 * Implements a lookup button bound to one control, covering its property table, flat look with
 * glyph 8, attachment, square placement and lookup request. Attaching registers a free
 * notification, and Notification clears the pointer when that control goes, so align and
 * requestLookup do not touch a destroyed control. The attachment is refused when helperServing
 * reports another button already serving the control.
 */
#include "controls/F2Button.h"

#include "controls/ControlTexts.h"
#include "controls/ErrorDialog.h"
#include "controls/LookupRequest.h"
#include "controls/ServedControl.h"

namespace ravlinc {

const ClassInfo &TF2Button::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TF2Button"), &TGSpeedButton::staticClassInfo(),
        {prop::boolean(QStringLiteral("AutoAlign"), &TF2Button::AutoAlign, &TF2Button::SetAutoAlign),
         prop::member(QStringLiteral("F2Control"), PropertyKind::Object, &TF2Button::F2Control,
                      &TF2Button::SetF2Control),
         prop::integer(QStringLiteral("Gap"), &TF2Button::Gap, &TF2Button::SetGap)});
    return info;
}

TF2Button::TF2Button(TComponent *owner) : TGSpeedButton(owner)
{
    SetGlyphIndex(8);
    SetFlat(true);
    // Connected after the speed button's own click, so OnClick runs first.
    connect(this, &QToolButton::clicked, this, [this] { requestLookup(); });
}

void TF2Button::SetF2Control(TControl *control)
{
    if (control == m_control)
        return;
    if (TF2Button *serving = helperServing(*this, control, &TF2Button::F2Control)) {
        if (serving != this)
            ErrorDialog::show(ControlTexts::current().twoF2Buttons);
        return;
    }
    if (m_control)
        m_control->RemoveFreeNotification(this);
    m_control = control;
    // Registers for a free notification so that Notification learns when the control is destroyed.
    if (control)
        control->FreeNotification(this);
    align();
}

void TF2Button::SetAutoAlign(bool autoAlign)
{
    m_autoAlign = autoAlign;
    align();
}

void TF2Button::SetGap(int gap)
{
    m_gap = quint8(gap);
    align();
}

void TF2Button::Notification(TComponent *removed)
{
    TGSpeedButton::Notification(removed);
    if (removed == m_control)
        m_control = nullptr;
}

void TF2Button::align()
{
    if (!m_control || !m_autoAlign)
        return;
    // A control at 10,20 sized 120 by 21 with gap 2 puts a 21 by 21 button at 132,20.
    const int side = m_control->Height();
    SetBounds(m_control->Left() + m_control->Width() + m_gap, m_control->Top(), side, side);
}

void TF2Button::requestLookup()
{
    // Nothing is sent without a control or while it is disabled.
    if (m_control && m_control->Enabled())
        LookupRequest::send(m_control);
}

} // namespace ravlinc
