#pragma once
// TImageList: pictures of one size by index, for buttons, tabs, menus and list views.

#include "platform/widgets/Bitmap.h"
#include "platform/widgets/Component.h"

#include <QIcon>
#include <QVector>

namespace ravlinc {

class TImageList : public TNonVisualComponent {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TImageList(TComponent *owner = nullptr) : TNonVisualComponent(owner) {}

    int Width() const { return m_width; }
    void SetWidth(int width) { m_width = qMax(1, width); }
    int Height() const { return m_height; }
    void SetHeight(int height) { m_height = qMax(1, height); }
    int Count() const { return int(m_images.size()); }

    // Cuts the bitmap into pictures of the list's width; answers the index of the first.
    int Add(const TBitmap &bitmap);
    // The same, with the given colour transparent.
    int AddMasked(const TBitmap &bitmap, TColor maskColor);
    void Clear() { m_images.clear(); }
    // Empty outside the list.
    QPixmap pixmap(int index) const;
    QIcon icon(int index) const;

private:
    QVector<QPixmap> m_images;
    int m_width = 16;
    int m_height = 16;
};

} // namespace ravlinc
