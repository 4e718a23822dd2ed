/*
 * Lays out a tool bar's TToolButton children in one row, left to right in child order. Every
 * property setter stores its value and then calls arrange, which refreshes each button from the
 * bar, applies the flat setting and places each visible button. Inserting a child and resizing the
 * bar also re-arrange. The image list is held by plain pointer and registered for a free
 * notification, so Notification can clear it when the list goes away.
 */
#include "platform/widgets/ToolBar.h"

#include "platform/widgets/ImageList.h"
#include "platform/widgets/ToolButton.h"

namespace ravlinc {

const ClassInfo &TToolBar::staticClassInfo()
{
    // The bar's class info derives from a TToolWindow info, which derives from the windowed
    // control info; each published property pairs a getter with a setter that re-arranges.
    static const ClassInfo custom(QStringLiteral("TToolWindow"), &TControl::winControlInfo());
    static const ClassInfo info(
        QStringLiteral("TToolBar"), &custom,
        {prop::integer(QStringLiteral("ButtonHeight"), &TToolBar::ButtonHeight, &TToolBar::SetButtonHeight),
         prop::integer(QStringLiteral("ButtonWidth"), &TToolBar::ButtonWidth, &TToolBar::SetButtonWidth),
         TControl::colorProperty(),
         prop::boolean(QStringLiteral("Flat"), &TToolBar::Flat, &TToolBar::SetFlat), TControl::fontProperty(),
         prop::member(QStringLiteral("Images"), PropertyKind::Object, &TToolBar::Images, &TToolBar::SetImages),
         prop::boolean(QStringLiteral("ShowCaptions"), &TToolBar::ShowCaptions, &TToolBar::SetShowCaptions)});
    return info;
}

TToolBar::TToolBar(TComponent *owner) : TControl(owner)
{
    initControl(false);
    setFocusPolicy(Qt::NoFocus);
    // The default height of 29 leaves room for a 22-pixel button placed at y = 2.
    resize(150, 29);
}

void TToolBar::SetImages(TImageList *images)
{
    m_images = images;
    // The free notification makes Notification reset m_images once the list is destroyed.
    if (images)
        images->FreeNotification(this);
    arrange();
}

void TToolBar::SetShowCaptions(bool show)
{
    m_showCaptions = show;
    arrange();
}

void TToolBar::SetFlat(bool flat)
{
    m_flat = flat;
    arrange();
}

void TToolBar::SetButtonWidth(int width)
{
    m_buttonWidth = width;
    arrange();
}

void TToolBar::SetButtonHeight(int height)
{
    m_buttonHeight = height;
    arrange();
}

QVector<TToolButton *> TToolBar::buttons() const
{
    QVector<TToolButton *> result;
    for (QObject *child : children())
        if (auto *button = dynamic_cast<TToolButton *>(child))
            result << button;
    return result;
}

void TToolBar::arrange()
{
    int x = 0;
    for (TToolButton *button : buttons()) {
        // Hidden buttons are refreshed too, so they show the current picture and caption once
        // shown.
        button->refresh();
        button->setAutoRaise(m_flat);
        if (button->isHidden())
            continue;
        // A separator or divider is 8 pixels wide; a drop-down button with the default width of 23
        // and an arrow indicator of w pixels gets 23 + w.
        const int width = button->IsSeparator() ? 8 : m_buttonWidth + button->arrowWidth();
        // Every button sits at y = 2; x only grows, so buttons past the bar's right edge are not
        // wrapped.
        button->setGeometry(x, 2, width, m_buttonHeight);
        x += width;
    }
}

void TToolBar::Notification(TComponent *removed)
{
    // Only the pointer is cleared here; the buttons keep their icons until the next arrange.
    if (removed == m_images)
        m_images = nullptr;
}

void TToolBar::insertControl(TControl *child)
{
    // The base insertion comes first, so the new child is already among children() when arrange
    // runs.
    TControl::insertControl(child);
    arrange();
}

void TToolBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

} // namespace ravlinc
