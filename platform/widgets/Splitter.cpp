/*
 * Implements the splitter bar, which aligns left by default. It finds the visible sibling with the
 * same alignment that touches its leading edge. A left-button drag resizes that sibling by the
 * mouse movement, lays the parent out again and fires OnMoved.
 */
#include "platform/widgets/Splitter.h"

#include "platform/widgets/AlignLayout.h"

#include <QMouseEvent>

namespace ravlinc {

const ClassInfo &TSplitter::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TSplitter"), &TControl::graphicControlInfo(),
                                {TControl::colorProperty(),
                                 prop::integer(QStringLiteral("MinSize"), &TSplitter::MinSize, &TSplitter::SetMinSize),
                                 prop::event(QStringLiteral("OnMoved"))});
    return info;
}

TSplitter::TSplitter(TComponent *owner) : TControl(owner)
{
    initControl(false);
    resize(3, 100);
    SetAlign(alLeft);
}

TControl *TSplitter::neighbour() const
{
    TControl *best = nullptr;
    const QRect me = geometry();
    for (QObject *child : parentWidget() ? parentWidget()->children() : QObjectList()) {
        auto *c = dynamic_cast<TControl *>(child);
        // Only visible TControls with the same Align can be the neighbour.
        if (!c || c == this || c->Align() != Align() || c->widget()->isHidden())
            continue;
        const QRect r = c->widget()->geometry();
        // Touching means adjacent with no gap: for alLeft, a control spanning x 0..99 touches a
        // splitter whose left edge is at 100. If several controls touch, the last one in child
        // order wins.
        const bool touches = (Align() == alLeft && r.right() + 1 == me.left())
                          || (Align() == alRight && r.left() == me.right() + 1)
                          || (Align() == alTop && r.bottom() + 1 == me.top())
                          || (Align() == alBottom && r.top() == me.bottom() + 1);
        if (touches)
            best = c;
    }
    return best;
}

void TSplitter::mousePressEvent(QMouseEvent *event)
{
    // The anchor is a global position, so it keeps its meaning while the splitter itself moves
    // during relayout.
    m_pressed = event->globalPosition().toPoint();
}

void TSplitter::mouseMoveEvent(QMouseEvent *event)
{
    TControl *target = neighbour();
    if (!(event->buttons() & Qt::LeftButton) || !target)
        return;
    const QPoint delta = event->globalPosition().toPoint() - m_pressed;
    // The anchor moves with each event, so each move applies only the change since the last one.
    m_pressed = event->globalPosition().toPoint();
    const int step = vertical() ? delta.x() : delta.y();
    // Left and top neighbours grow as the mouse moves right or down, and right and bottom ones
    // shrink. Example: with alRight, a drag of 10 px to the right takes 10 from the width, but
    // never below MinSize.
    const bool grows = Align() == alLeft || Align() == alTop;
    if (vertical())
        target->SetWidth(qMax(m_minSize, target->Width() + (grows ? step : -step)));
    else
        target->SetHeight(qMax(m_minSize, target->Height() + (grows ? step : -step)));
    AlignLayout::realign(parentWidget());
    fire(u"OnMoved");
}

} // namespace ravlinc
