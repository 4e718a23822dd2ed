/*
 * Draws a small looping animation for TAnimate. A timer advances the current frame every 100 ms,
 * and each paint draws a magnifying glass whose position depends on that frame. Starting needs a
 * clip other than aviNone. Stopping, or setting the stop frame while stopped, moves to the frame
 * that StopFrame selects. The class information publishes Active, CommonAVI and StopFrame.
 */
#include "platform/widgets/Animate.h"

#include <QPainter>
#include <QtMath>

namespace ravlinc {

const ClassInfo &TAnimate::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TAnimate"), &TControl::winControlInfo(),
        {prop::boolean(QStringLiteral("Active"), &TAnimate::Active, &TAnimate::SetActive),
         prop::enumeration<TCommonAVI>(QStringLiteral("CommonAVI"), &TAnimate::CommonAVI, &TAnimate::SetCommonAVI),
         prop::integer(QStringLiteral("StopFrame"), &TAnimate::StopFrame, &TAnimate::SetStopFrame)});
    return info;
}

TAnimate::TAnimate(TComponent *owner) : TControl(owner)
{
    initControl(false);
    setFocusPolicy(Qt::NoFocus);
    resize(16, 16);
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Wraps after FrameCount frames, so the glass goes round once every 800 ms.
        m_frame = (m_frame + 1) % FrameCount;
        update();
    });
}

void TAnimate::SetCommonAVI(int clip)
{
    m_clip = clip;
    update();
}

void TAnimate::SetActive(bool active)
{
    // With no clip, SetActive(true) falls through to the stop path, exactly like SetActive(false).
    if (active && m_clip != aviNone)
        return m_timer.start();
    m_timer.stop();
    m_frame = stoppedFrame();
    update();
}

void TAnimate::SetStopFrame(int frame)
{
    m_stopFrame = frame;
    if (!Active())
        m_frame = stoppedFrame();
}

// With FrameCount 8: StopFrame 3 gives index 2, StopFrame 20 gives index 7, and StopFrame 0 or any
// negative value gives index 7.
int TAnimate::stoppedFrame() const
{
    // Frames count from 1; 0 means the last.
    return m_stopFrame <= 0 ? FrameCount - 1 : qMin(m_stopFrame, FrameCount) - 1;
}

void TAnimate::paintEvent(QPaintEvent *)
{
    if (m_clip == aviNone)
        return;
    // A magnifying glass circling over a page: enough to say "searching" at 16 pixels.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The white page covers the middle half of the width.
    painter.fillRect(area.adjusted(area.width() / 4, 0, -area.width() / 4, 0), Qt::white);
    // The frame sets the angle: frame 2 of 8 is a quarter turn.
    const double angle = 2 * M_PI * m_frame / FrameCount;
    const QPointF centre = area.center() + QPointF(qCos(angle), qSin(angle)) * area.width() / 5;
    const double radius = area.width() / 4;
    painter.setPen(QPen(Qt::darkGray, 1.5));
    painter.drawEllipse(centre, radius, radius);
    painter.drawLine(centre + QPointF(radius, radius) * 0.7, centre + QPointF(radius, radius) * 1.4);
}

} // namespace ravlinc
