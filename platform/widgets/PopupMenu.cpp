/*
 * A popup menu fills a QMenu from its items at show time, taking pictures from an optional image
 * list. The image list is dropped when it is destroyed.
 */
#include "platform/widgets/PopupMenu.h"

#include "platform/widgets/ImageList.h"

#include <QMenu>

namespace ravlinc {

const ClassInfo &TPopupMenu::staticClassInfo()
{
    static const ClassInfo menu(QStringLiteral("TMenu"), &TComponent::staticClassInfo());
    static const ClassInfo info(QStringLiteral("TPopupMenu"), &menu,
                                {prop::member(QStringLiteral("Images"), PropertyKind::Object, &TPopupMenu::Images,
                                              &TPopupMenu::SetImages),
                                 prop::event(QStringLiteral("OnPopup"))});
    return info;
}

void TPopupMenu::SetImages(TImageList *images)
{
    m_images = images;
    if (images)
        images->FreeNotification(this);
}

void TPopupMenu::Notification(TComponent *removed)
{
    if (removed == m_images)
        m_images = nullptr;
    TComponent::Notification(removed);
}

void TPopupMenu::Popup(int x, int y)
{
    // The QMenu lives only for this call, because exec blocks until the menu closes.
    QMenu menu;
    prepare(menu);
    menu.exec(QPoint(x, y));
}

void TPopupMenu::prepare(QMenu &menu)
{
    // OnPopup runs before the items are read, so a handler can still change them.
    fire(u"OnPopup");
    // Clearing first lets the same menu be prepared again without duplicating items.
    menu.clear();
    fill(menu, m_images);
}

} // namespace ravlinc
