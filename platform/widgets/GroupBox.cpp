#include "platform/widgets/GroupBox.h"

#include <QStylePainter>

namespace ravlinc {

namespace {

// The etched (sunken, one pixel) frame of the desktop's group boxes as one-pixel strips:
// filling rectangles costs a fraction of stroking lines through a clip that leaves out every child.
void drawEtchedFrame(QPainter &painter, const QRect &r, const QPalette &palette)
{
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (w < 2 || h < 2)
        return;
    const QColor dark = palette.dark().color();
    const QColor light = palette.light().color();
    const QRect darkStrips[] = {{x, y, w - 1, 1}, {x, y + h - 2, w - 1, 1}, {x, y, 1, h - 1}, {x + w - 2, y, 1, h - 1}};
    const QRect lightStrips[] = {{x + 1, y + 1, w - 3, 1}, {x + 1, y + 2, 1, h - 4}, {x, y + h - 1, w, 1}, {x + w - 1, y, 1, h - 1}};
    for (const QRect &strip : darkStrips)
        painter.fillRect(strip, dark);
    for (const QRect &strip : lightStrips)
        painter.fillRect(strip, light);
}

} // namespace

const ClassInfo &TGroupBox::staticClassInfo()
{
    static const ClassInfo custom(QStringLiteral("TCustomGroupBox"), &TControl::customControlInfo());
    static const ClassInfo info(QStringLiteral("TGroupBox"), &custom,
                                {prop::string(QStringLiteral("Caption"), &TGroupBox::Caption, &TGroupBox::SetCaption),
                                 TControl::colorProperty(), TControl::fontProperty(), TControl::parentFontProperty()});
    return info;
}

TGroupBox::TGroupBox(TComponent *owner) : TControl(owner)
{
    initControl(false);
    setFocusPolicy(Qt::NoFocus);
    resize(185, 105);
}

void TGroupBox::paintEvent(QPaintEvent *)
{
    constexpr int kCaptionLeft = 8;
    constexpr int kCaptionPadding = 2;
    QStylePainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // An etched frame of its own: the style's group frame keeps a caption's height above itself.
    drawEtchedFrame(painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette());
    if (title().isEmpty())
        return;
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding, metrics.height());
    painter.fillRect(caption, palette().brush(backgroundRole()));
    painter.drawItemText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                         QPalette::WindowText);
}

} // namespace ravlinc
