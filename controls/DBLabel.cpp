/*
 * Implements the attached label's property table, attachment rule and placement. Every setter
 * stores its value and then calls align, which moves the label beside its focus control unless
 * there is none or AutoAlign is off. SetFocusControl refuses a control that helperServing reports
 * another label already describes and shows the shared error.
 */
#include "controls/DBLabel.h"

#include "controls/ControlTexts.h"
#include "controls/ErrorDialog.h"
#include "controls/ServedControl.h"

namespace ravlinc {

const ClassInfo &TDBLabel::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TDBLabel"), &TLabel::staticClassInfo(),
        {prop::boolean(QStringLiteral("AutoAlign"), &TDBLabel::AutoAlign, &TDBLabel::SetAutoAlign),
         prop::boolean(QStringLiteral("AutoCaption"), &TDBLabel::AutoCaption, &TDBLabel::SetAutoCaption),
         prop::member(QStringLiteral("FocusControl"), PropertyKind::Object, &TDBLabel::FocusControl,
                      &TDBLabel::SetFocusControl),
         prop::integer(QStringLiteral("Gap"), &TDBLabel::Gap, &TDBLabel::SetGap),
         prop::enumeration<TPos>(QStringLiteral("Pos"), &TDBLabel::Pos, &TDBLabel::SetPos)});
    return info;
}

TDBLabel::TDBLabel(TComponent *owner) : TLabel(owner)
{
    SetCaption(QStringLiteral("挂靠标签"));
}

void TDBLabel::SetFocusControl(TControl *control)
{
    if (control == FocusControl())
        return;
    if (TDBLabel *serving = helperServing(*this, control, &TDBLabel::FocusControl)) {
        if (serving != this)
            ErrorDialog::show(ControlTexts::current().twoDBLabels);
        // Refused silently when the serving label is this one, and with the error otherwise; the
        // old attachment stays.
        return;
    }
    if (FocusControl())
        FocusControl()->RemoveFreeNotification(this);
    TLabel::SetFocusControl(control);
    align();
}

void TDBLabel::SetAutoAlign(bool autoAlign)
{
    m_autoAlign = autoAlign;
    align();
}

void TDBLabel::SetAutoCaption(bool autoCaption)
{
    m_autoCaption = autoCaption;
    align();
}

void TDBLabel::SetPos(int pos)
{
    // Values outside psTop..psBottom are clamped, e.g. 9 becomes psBottom.
    m_pos = TPos(qBound(int(psTop), pos, int(psBottom)));
    align();
}

void TDBLabel::SetGap(int gap)
{
    // Stored in eight bits, so 300 becomes 44 and -1 becomes 255.
    m_gap = quint8(gap);
    align();
}

void TDBLabel::align()
{
    TControl *control = FocusControl();
    if (!control || !m_autoAlign)
        return;
    const QRect bounds(control->Left(), control->Top(), control->Width(), control->Height());
    const QPoint place = placeBeside(bounds, QSize(Width(), Height()), m_pos, m_gap);
    // Only the position moves; the label keeps its size.
    SetBounds(place.x(), place.y(), Width(), Height());
}

QPoint TDBLabel::placeBeside(const QRect &control, QSize label, TPos pos, int gap)
{
    // Halves truncate toward zero, each on its own.
    const int besideTop = label.height() == control.height()
                              ? control.top()
                              : control.top() + control.height() / 2 - label.height() / 2;
    switch (pos) {
    case psLeft:
        // E.g. control left 100, label width 60 and gap 4 give x 36; side placements are clamped
        // at 0, but above and below keep the control's left unclamped.
        return {qMax(0, control.left() - label.width() - gap), qMax(0, besideTop)};
    case psRight:
        return {qMax(0, control.left() + control.width() + gap), qMax(0, besideTop)};
    case psTop:
        return {control.left(), qMax(0, control.top() - label.height() - gap)};
    case psBottom:
        return {control.left(), qMax(0, control.top() + control.height() + gap)};
    }
    // Reached only for a position outside the enumeration.
    return control.topLeft();
}

} // namespace ravlinc
