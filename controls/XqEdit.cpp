/*
 * Keeps EditLabel beside the edit. The move, resize and parent-change handlers call placeAttached,
 * which first gives each attached control the edit's parent and then positions the label from the
 * edit's geometry. Subclasses extend attached() and placeAttached() to bring more controls along.
 * The enabled, show and hide handlers walk attached(), so those controls follow the edit too.
 */
#include "controls/XqEdit.h"

#include <QEvent>

namespace ravlinc {

const ClassInfo &TXqEdit::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TXqEdit"), &TEdit::staticClassInfo(),
        {prop::string(QStringLiteral("Caption"), &TXqEdit::Caption, &TXqEdit::SetCaption),
         prop::object(QStringLiteral("EditLabel"), &TXqEdit::EditLabel),
         prop::enumeration<TLabelPosition>(QStringLiteral("LabelPosition"), &TXqEdit::LabelPosition, &TXqEdit::SetLabelPosition),
         prop::integer(QStringLiteral("LabelSpacing"), &TXqEdit::LabelSpacing, &TXqEdit::SetLabelSpacing)});
    return info;
}

TXqEdit::TXqEdit(TComponent *owner) : TEdit(owner), m_label(new TLabel(this))
{
    m_label->SetName(QStringLiteral("EditLabel"));
    m_label->SetFocusControl(this);
    // Free notifications in both directions make Notification null m_label when the label is
    // destroyed, and every later use checks for that.
    FreeNotification(m_label);
    m_label->FreeNotification(this);
}

QString TXqEdit::Caption() const
{
    return m_label ? m_label->Caption() : QString();
}

void TXqEdit::SetCaption(const QString &caption)
{
    if (!m_label)
        return;
    m_label->SetCaption(caption);
    placeAttached();
}

void TXqEdit::SetLabelPosition(int position)
{
    // Out-of-range values are clamped: 7 becomes lpRight and -1 becomes lpAbove.
    m_position = TLabelPosition(qBound(int(lpAbove), position, int(lpRight)));
    placeAttached();
}

void TXqEdit::SetLabelSpacing(int spacing)
{
    if (spacing < 0)
        return;
    m_spacing = spacing;
    placeAttached();
}

void TXqEdit::Notification(TComponent *removed)
{
    TEdit::Notification(removed);
    if (removed == m_label)
        m_label = nullptr;
}

QPoint TXqEdit::labelPlace(const QRect &edit, QSize label, TLabelPosition position, int spacing)
{
    // Centres a side label vertically: a label 13 high beside an edit 21 high at top 50 goes to
    // 54.
    const int besideTop = edit.top() + (edit.height() - label.height()) / 2;
    switch (position) {
    case lpAbove:
        return {edit.left(), edit.top() - label.height() - spacing};
    case lpBelow:
        return {edit.left(), edit.top() + edit.height() + spacing};
    case lpLeft:
        // For an edit at left 100, a label 40 wide and spacing 4, the label starts at 56.
        return {edit.left() - label.width() - spacing, besideTop};
    case lpRight:
        // Left plus width is the first pixel past the edit, so spacing 0 puts the label flush
        // against it.
        return {edit.left() + edit.width() + spacing, besideTop};
    }
    return edit.topLeft();
}

QVector<TControl *> TXqEdit::attached() const
{
    return m_label ? QVector<TControl *>{m_label} : QVector<TControl *>{};
}

void TXqEdit::placeAttached()
{
    // The edit's geometry is in its parent's coordinates, so the attached controls must share that
    // parent for the placement to line up.
    for (TControl *control : attached())
        if (control->Parent() != Parent())
            control->SetParent(Parent());
    placeLabel();
}

void TXqEdit::placeLabel()
{
    if (!m_label)
        return;
    const QPoint place = labelPlace(geometry(), QSize(m_label->Width(), m_label->Height()), m_position, m_spacing);
    m_label->SetBounds(place.x(), place.y(), m_label->Width(), m_label->Height());
}

void TXqEdit::moveEvent(QMoveEvent *event)
{
    TEdit::moveEvent(event);
    placeAttached();
}

void TXqEdit::resizeEvent(QResizeEvent *event)
{
    TEdit::resizeEvent(event);
    placeAttached();
}

void TXqEdit::changeEvent(QEvent *event)
{
    TEdit::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        placeAttached();
    else if (event->type() == QEvent::EnabledChange)
        for (TControl *control : attached())
            control->SetEnabled(isEnabled());
}

void TXqEdit::showEvent(QShowEvent *event)
{
    TEdit::showEvent(event);
    for (TControl *control : attached())
        control->SetVisible(true);
}

void TXqEdit::hideEvent(QHideEvent *event)
{
    TEdit::hideEvent(event);
    // isHidden is true only when the edit itself was hidden. When an ancestor hides, the attached
    // controls share the parent, disappear with it and keep their own visibility.
    if (isHidden())
        for (TControl *control : attached())
            control->SetVisible(false);
}

} // namespace ravlinc
