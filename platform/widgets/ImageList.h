#pragma once
// TImageList: pictures of one size by index, for buttons, tabs, menus and list views. A window's
// resource gives them as Bitmap: a picture file (a resource path) with the pictures side by side,
// cut at the list's width; the file is read once per process.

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
    void SetWidth(int width);
    int Height() const { return m_height; }
    void SetHeight(int height);
    QString Bitmap() const { return m_bitmap; }
    // Replaces the pictures with those of the file; a new size cuts it again.
    void SetBitmap(const QString &path);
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
    void loadBitmap();

    QVector<QPixmap> m_images;
    QString m_bitmap;
    int m_width = 16;
    int m_height = 16;
};

} // namespace ravlinc
