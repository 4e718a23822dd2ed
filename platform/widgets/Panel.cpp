/*
 * Draws a QFrame whose frame style follows the outer bevel and paints the caption over it. The
 * setters store their value and either repaint (caption, alignment) or rebuild the frame (bevels).
 */
#include "platform/widgets/Panel.h"

#include <QPainter>

namespace ravlinc {

const ClassInfo &TPanel::staticClassInfo()
{
    static const ClassInfo custom(QStringLiteral("TCustomPanel"), &TControl::customControlInfo());
    static const ClassInfo info(
        QStringLiteral("TPanel"), &custom,
        {prop::enumeration<TAlignment>(QStringLiteral("Alignment"), &TPanel::Alignment, &TPanel::SetAlignment),
         prop::enumeration<TBevelCut>(QStringLiteral("BevelInner"), &TPanel::BevelInner, &TPanel::SetBevelInner),
         prop::enumeration<TBevelCut>(QStringLiteral("BevelOuter"), &TPanel::BevelOuter, &TPanel::SetBevelOuter),
         prop::string(QStringLiteral("Caption"), &TPanel::Caption, &TPanel::SetCaption),
         TControl::colorProperty(), TControl::fontProperty(), TControl::parentFontProperty()});
    return info;
}

TPanel::TPanel(TComponent *owner) : TControl(owner)
{
    initControl(false);
    // With no focus policy, the panel takes focus only from code.
    setFocusPolicy(Qt::NoFocus);
    resize(185, 41);
    updateFrame();
}

void TPanel::SetCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void TPanel::SetAlignment(int alignment)
{
    m_alignment = alignment;
    update();
}

void TPanel::SetBevelInner(int bevel)
{
    m_bevelInner = bevel;
    updateFrame();
}

void TPanel::SetBevelOuter(int bevel)
{
    m_bevelOuter = bevel;
    updateFrame();
}

void TPanel::updateFrame()
{
    // bvLowered gives a sunken panel; every other cut gives a raised one.
    const int outer = m_bevelOuter == bvLowered ? QFrame::Sunken : QFrame::Raised;
    // Only the outer bevel is read here. bvNone and bvSpace show no frame.
    setFrameStyle(m_bevelOuter == bvNone || m_bevelOuter == bvSpace ? QFrame::NoFrame : QFrame::Panel | outer);
    setLineWidth(1);
}

void TPanel::paintEvent(QPaintEvent *event)
{
    // The frame is drawn first, so the caption lands on top of it.
    QFrame::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    // The caption is always vertically centred; m_alignment only picks left, centre or right.
    painter.drawText(contentsRect(), int(horizontalAlignment(m_alignment) | Qt::AlignVCenter), m_caption);
}

} // namespace ravlinc
