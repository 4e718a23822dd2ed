#include "platform/widgets/ToolButton.h"

#include "platform/widgets/ImageList.h"
#include "platform/widgets/ToolBar.h"

#include <QPainter>

namespace ravlinc {

const ClassInfo &TToolButton::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TToolButton"), &TControl::graphicControlInfo(),
        {prop::string(QStringLiteral("Caption"), &TToolButton::Caption, &TToolButton::SetCaption),
         prop::boolean(QStringLiteral("Down"), &TToolButton::Down, &TToolButton::SetDown),
         prop::boolean(QStringLiteral("Grouped"), &TToolButton::Grouped, &TToolButton::SetGrouped),
         prop::integer(QStringLiteral("ImageIndex"), &TToolButton::ImageIndex, &TToolButton::SetImageIndex),
         prop::enumeration(QStringLiteral("Style"),
                           {QStringLiteral("tbsButton"), QStringLiteral("tbsCheck"), QStringLiteral("tbsDropDown"),
                            QStringLiteral("tbsSeparator"), QStringLiteral("tbsDivider")},
                           &TToolButton::Style, &TToolButton::SetStyle)});
    return info;
}

TToolButton::TToolButton(TComponent *owner) : TControl(owner)
{
    initControl(false);
    connect(this, &QToolButton::clicked, this, [this] { Click(); });
}

TToolBar *TToolButton::bar() const
{
    return dynamic_cast<TToolBar *>(parentWidget());
}

void TToolButton::SetCaption(const QString &caption)
{
    m_caption = caption;
    refresh();
}

void TToolButton::SetImageIndex(int index)
{
    m_imageIndex = index;
    refresh();
}

void TToolButton::SetStyle(int style)
{
    m_style = style;
    setCheckable(style == tbsCheck);
    if (TToolBar *toolBar = bar())
        toolBar->arrange();
}

void TToolButton::refresh()
{
    const TToolBar *toolBar = bar();
    const TImageList *images = toolBar ? toolBar->Images() : nullptr;
    setIcon(images ? images->icon(m_imageIndex) : QIcon());
    const bool captions = toolBar && toolBar->ShowCaptions();
    setText(captions ? m_caption : QString());
    setToolButtonStyle(captions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
}

void TToolButton::Click()
{
    // A grouped check button goes down and its group's others come up.
    if (m_style == tbsCheck && m_grouped && isChecked())
        if (TToolBar *toolBar = bar())
            for (TToolButton *other : toolBar->buttons())
                if (other != this && other->m_grouped && other->m_style == tbsCheck)
                    other->setChecked(false);
    fire(u"OnClick");
}

void TToolButton::paintEvent(QPaintEvent *event)
{
    if (!IsSeparator())
        return QToolButton::paintEvent(event);
    if (m_style == tbsDivider) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(width() / 2, 2, width() / 2, height() - 3);
    }
}

} // namespace ravlinc
