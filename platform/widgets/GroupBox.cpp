#include "platform/widgets/GroupBox.h"

#include <QStylePainter>
#include <qdrawutil.h>

namespace ravlinc {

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
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1);
    if (title().isEmpty())
        return;
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding, metrics.height());
    painter.fillRect(caption, palette().brush(backgroundRole()));
    painter.drawItemText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                         QPalette::WindowText);
}

} // namespace ravlinc
