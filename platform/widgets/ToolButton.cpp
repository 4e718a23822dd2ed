/*
 * Implements a QToolButton whose picture, icon size and caption come from its parent TToolBar
 * through refresh. Its Style decides whether it is checkable, has an arrow menu, or is a separator
 * or divider. User clicks run through Click, which settles grouped check buttons before firing
 * OnClick. A drop-down button's QMenu is built on first use and refilled from DropdownMenu each
 * time it opens.
 */
#include "platform/widgets/ToolButton.h"

#include "platform/widgets/Hotkey.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/PopupMenu.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QPainter>
#include <QStyle>

namespace ravlinc {

const ClassInfo &TToolButton::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TToolButton"), &TControl::graphicControlInfo(),
        {prop::string(QStringLiteral("Caption"), &TToolButton::Caption, &TToolButton::SetCaption),
         prop::boolean(QStringLiteral("Down"), &TToolButton::Down, &TToolButton::SetDown),
         prop::member(QStringLiteral("DropdownMenu"), PropertyKind::Object, &TToolButton::DropdownMenu,
                      &TToolButton::SetDropdownMenu),
         prop::boolean(QStringLiteral("Grouped"), &TToolButton::Grouped, &TToolButton::SetGrouped),
         prop::integer(QStringLiteral("ImageIndex"), &TToolButton::ImageIndex, &TToolButton::SetImageIndex),
         prop::enumeration<TToolButtonStyle>(QStringLiteral("Style"), &TToolButton::Style, &TToolButton::SetStyle)});
    return info;
}

TToolButton::TToolButton(TComponent *owner) : TControl(owner)
{
    initControl(false);
    // User clicks reach Click through the clicked signal, which gives them the same grouping logic
    // as a direct call.
    connect(this, &QToolButton::clicked, this, [this] { Click(); });
}

TToolBar *TToolButton::bar() const
{
    // Null when the parent is not a TToolBar; refresh then clears the icon and hides the caption.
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
    // Only the check style can stay down.
    setCheckable(style == tbsCheck);
    // Only a drop-down button has the arrow and a menu: the popup mode alone draws an arrow.
    setMenu(style == tbsDropDown ? arrowMenu() : nullptr);
    // DelayedPopup is QToolButton's own default, so leaving the drop-down style restores the
    // ordinary mode.
    setPopupMode(style == tbsDropDown ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
    // The bar re-arranges because the style changes the button's width (separator or arrow).
    if (TToolBar *toolBar = bar())
        toolBar->arrange();
}

void TToolButton::SetDropdownMenu(TPopupMenu *menu)
{
    m_dropdownMenu = menu;
    // The free notification lets Notification drop the pointer when the menu is freed.
    if (menu)
        menu->FreeNotification(this);
}

QMenu *TToolButton::arrowMenu()
{
    // Filled from DropdownMenu each time it opens.
    if (!m_arrowMenu) {
        m_arrowMenu = new QMenu(this);
        // With no DropdownMenu set, the QMenu opens with whatever it held before.
        connect(m_arrowMenu, &QMenu::aboutToShow, this, [this] {
            if (m_dropdownMenu)
                m_dropdownMenu->prepare(*m_arrowMenu);
        });
    }
    return m_arrowMenu;
}

int TToolButton::arrowWidth() const
{
    // The arrow's width is the style's menu-button indicator metric.
    return m_style == tbsDropDown ? style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this) : 0;
}

void TToolButton::Notification(TComponent *removed)
{
    if (removed == m_dropdownMenu)
        m_dropdownMenu = nullptr;
    // The base class handles the notification after the menu pointer is checked.
    TControl::Notification(removed);
}

bool TToolButton::captionsShown() const
{
    const TToolBar *toolBar = bar();
    return toolBar && toolBar->ShowCaptions();
}

QString TToolButton::toolTipText() const
{
    const QString hint = TControl::toolTipText();
    // An explicit hint always wins; otherwise the caption, stripped of its hotkey marking, appears
    // only while the bar hides captions, because a visible caption needs no tooltip.
    return hint.isEmpty() && !captionsShown() ? Hotkey::stripped(m_caption) : hint;
}

void TToolButton::refresh()
{
    const TToolBar *toolBar = bar();
    const TImageList *images = toolBar ? toolBar->Images() : nullptr;
    // Without a bar or an image list the icon is cleared.
    setIcon(images ? images->icon(m_imageIndex) : QIcon());
    // The pictures at their own size: the style's icon size would scale them.
    if (images)
        setIconSize(QSize(images->Width(), images->Height()));
    // The icon size is left as it was when there are no images.
    const bool captions = captionsShown();
    setText(captions ? m_caption : QString());
    // With captions the text goes under the picture; without them only the picture shows.
    setToolButtonStyle(captions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    // The tooltip is recomputed because it depends on whether captions are shown.
    updateToolTip();
}

// When called through the clicked signal, isChecked already holds the new state. The group spans
// every grouped check button on the whole bar, not a run of neighbours.
void TToolButton::Click()
{
    // A grouped check button goes down and its group's others come up.
    if (m_style == tbsCheck && m_grouped && isChecked())
        if (TToolBar *toolBar = bar())
            for (TToolButton *other : toolBar->buttons())
                if (other != this && other->m_grouped && other->m_style == tbsCheck)
                    other->setChecked(false);
    // Fired after the other buttons come up, so handlers see the final Down states.
    fire(u"OnClick");
}

void TToolButton::paintEvent(QPaintEvent *event)
{
    // Ordinary buttons keep the standard painting.
    if (!IsSeparator())
        return QToolButton::paintEvent(event);
    // A plain separator paints nothing and stays an empty 8-pixel gap.
    if (m_style == tbsDivider) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        // The divider is a vertical line down the middle in the palette's Mid colour, 2 pixels
        // short of the top and 3 of the bottom.
        painter.drawLine(width() / 2, 2, width() / 2, height() - 3);
    }
}

} // namespace ravlinc
