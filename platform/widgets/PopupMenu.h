#pragma once
// TPopupMenu: menu items shown at a point, with pictures from an image list.

#include "platform/widgets/MenuItem.h"

namespace ravlinc {

class TPopupMenu : public TMenuItem {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TPopupMenu(TComponent *owner = nullptr) : TMenuItem(owner) {}

    TImageList *Images() const { return m_images; }
    void SetImages(TImageList *images);
    // Shows the menu with its top-left corner at the screen point; returns once it closed.
    void Popup(int x, int y);
    // Fills a menu that is about to show (a drop-down button's): OnPopup, then the items.
    void prepare(QMenu &menu);

    void Notification(TComponent *removed) override;

private:

    TImageList *m_images = nullptr;
};

} // namespace ravlinc
