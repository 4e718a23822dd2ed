#pragma once
// TBitmap: a picture whose transparent colour, unless set, is its bottom-left pixel.

#include "platform/widgets/Colors.h"
#include "platform/widgets/Persistent.h"

#include <QImage>
#include <QPixmap>

#include <optional>

namespace ravlinc {

class TBitmap : public TPersistent {
    RAVLINC_CLASS
public:
    TBitmap() = default;
    explicit TBitmap(QImage image) : m_image(std::move(image)) {}

    bool Empty() const { return m_image.isNull() || m_image.width() == 0 || m_image.height() == 0; }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    bool LoadFromFile(const QString &path);
    const QImage &image() const { return m_image; }
    void setImage(const QImage &image);
    // Told whenever the picture or its transparency changes (a button shows its glyph again).
    void setChangeHandler(std::function<void()> handler) { m_changed = std::move(handler); }

    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent);
    // The bottom-left pixel, unless a colour was set.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor color);

    // The picture with its transparent colour cleared (when transparent).
    QPixmap pixmap() const;
    // Image index of count side-by-side images of equal width; empty outside.
    QPixmap frame(int index, int count) const;

private:
    void changed();

    QImage m_image;
    std::function<void()> m_changed;
    bool m_transparent = true;
    std::optional<TColor> m_transparentColor;
    // A button asks again for every image and state it shows: made once per change.
    mutable std::optional<QPixmap> m_pixmap;
};

} // namespace ravlinc
