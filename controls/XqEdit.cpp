#include "controls/XqEdit.h"

#include <QEvent>

namespace ravlinc {

const ClassInfo &TXqEdit::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TXqEdit"), &TEdit::staticClassInfo(),
        {prop::string(QStringLiteral("Caption"), &TXqEdit::Caption, &TXqEdit::SetCaption),
         prop::object(QStringLiteral("EditLabel"), &TXqEdit::EditLabel),
         prop::enumeration(QStringLiteral("LabelPosition"),
                           {QStringLiteral("lpAbove"), QStringLiteral("lpBelow"), QStringLiteral("lpLeft"),
                            QStringLiteral("lpRight")},
                           &TXqEdit::LabelPosition, &TXqEdit::SetLabelPosition),
         prop::integer(QStringLiteral("LabelSpacing"), &TXqEdit::LabelSpacing, &TXqEdit::SetLabelSpacing)});
    return info;
}

TXqEdit::TXqEdit(TComponent *owner) : TEdit(owner), m_label(new TLabel(this))
{
    m_label->SetName(QStringLiteral("EditLabel"));
    m_label->SetFocusControl(this);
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
    placeLabel();
}

void TXqEdit::SetLabelPosition(int position)
{
    m_position = TLabelPosition(qBound(int(lpAbove), position, int(lpRight)));
    placeLabel();
}

void TXqEdit::SetLabelSpacing(int spacing)
{
    if (spacing < 0)
        return;
    m_spacing = spacing;
    placeLabel();
}

void TXqEdit::Notification(TComponent *removed)
{
    TEdit::Notification(removed);
    if (removed == m_label)
        m_label = nullptr;
}

QPoint TXqEdit::labelPlace(const QRect &edit, QSize label, TLabelPosition position, int spacing)
{
    const int besideTop = edit.top() + (edit.height() - label.height()) / 2;
    switch (position) {
    case lpAbove:
        return {edit.left(), edit.top() - label.height() - spacing};
    case lpBelow:
        return {edit.left(), edit.top() + edit.height() + spacing};
    case lpLeft:
        return {edit.left() - label.width() - spacing, besideTop};
    case lpRight:
        return {edit.left() + edit.width() + spacing, besideTop};
    }
    return edit.topLeft();
}

void TXqEdit::placeLabel()
{
    if (!m_label)
        return;
    if (m_label->Parent() != Parent())
        m_label->SetParent(Parent());
    const QPoint place = labelPlace(geometry(), QSize(m_label->Width(), m_label->Height()), m_position, m_spacing);
    m_label->SetBounds(place.x(), place.y(), m_label->Width(), m_label->Height());
}

void TXqEdit::moveEvent(QMoveEvent *event)
{
    TEdit::moveEvent(event);
    placeLabel();
}

void TXqEdit::resizeEvent(QResizeEvent *event)
{
    TEdit::resizeEvent(event);
    placeLabel();
}

void TXqEdit::changeEvent(QEvent *event)
{
    TEdit::changeEvent(event);
    if (!m_label)
        return;
    if (event->type() == QEvent::ParentChange)
        placeLabel();
    else if (event->type() == QEvent::EnabledChange)
        m_label->SetEnabled(isEnabled());
}

void TXqEdit::showEvent(QShowEvent *event)
{
    TEdit::showEvent(event);
    if (m_label)
        m_label->SetVisible(true);
}

void TXqEdit::hideEvent(QHideEvent *event)
{
    TEdit::hideEvent(event);
    if (m_label && isHidden())
        m_label->SetVisible(false);
}

} // namespace ravlinc
