#include "platform/widgets/Label.h"

#include <QMouseEvent>

namespace ravlinc {

const ClassInfo &TLabel::staticClassInfo()
{
    static const ClassInfo custom(QStringLiteral("TCustomLabel"), &TControl::graphicControlInfo());
    static const ClassInfo info(
        QStringLiteral("TLabel"), &custom,
        {prop::enumeration(QStringLiteral("Alignment"), alignmentNames(), &TLabel::Alignment, &TLabel::SetAlignment),
         prop::boolean(QStringLiteral("AutoSize"), &TLabel::AutoSize, &TLabel::SetAutoSize),
         prop::string(QStringLiteral("Caption"), &TLabel::Caption, &TLabel::SetCaption),
         TControl::colorProperty(), TControl::fontProperty(), TControl::parentFontProperty(),
         prop::member(QStringLiteral("FocusControl"), PropertyKind::Object, &TLabel::FocusControl,
                      &TLabel::SetFocusControl),
         prop::boolean(QStringLiteral("Transparent"), &TLabel::Transparent, &TLabel::SetTransparent),
         prop::boolean(QStringLiteral("WordWrap"), &TLabel::WordWrap, &TLabel::SetWordWrap),
         prop::event(QStringLiteral("OnDblClick"))});
    return info;
}

TLabel::TLabel(TComponent *owner) : TControl(owner)
{
    initControl(false);
    resize(32, 13);
}

void TLabel::SetCaption(const QString &caption)
{
    m_caption = caption;
    // An accelerator '&' is not shown; "&&" shows one '&'.
    QString shown = caption;
    shown.replace(QLatin1String("&&"), QString(QChar(0xE000))).remove(QLatin1Char('&')).replace(QChar(0xE000), QLatin1Char('&'));
    setText(shown);
    fit();
}

void TLabel::SetAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fit();
}

void TLabel::SetAlignment(int alignment)
{
    m_alignment = alignment;
    setAlignment(horizontalAlignment(alignment) | Qt::AlignTop);
}

void TLabel::fit()
{
    if (m_autoSize && !isLoading())
        resize(sizeHint());
}

void TLabel::SetFocusControl(TControl *control)
{
    m_focusControl = control;
    if (control)
        control->FreeNotification(this);
}

void TLabel::Notification(TComponent *removed)
{
    if (removed == m_focusControl)
        m_focusControl = nullptr;
}

void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        fire(u"OnClick");
}

} // namespace ravlinc
