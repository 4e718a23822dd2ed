#pragma once
// TMenuItem: a menu entry with a caption, checked state (radio items of one group index clear
// each other), a shortcut, an image and OnClick; it holds its sub-items in order.

#include "platform/widgets/Component.h"

#include <QAction>
#include <QPointer>

class QMenu;

namespace ravlinc {

class TImageList;

class TMenuItem : public TNonVisualComponent {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TMenuItem(TComponent *owner = nullptr);
    ~TMenuItem() override;

    QString Caption() const { return m_action->text(); }
    void SetCaption(const QString &caption);
    bool Checked() const { return m_action->isChecked(); }
    void SetChecked(bool checked);
    bool RadioItem() const { return m_radioItem; }
    void SetRadioItem(bool radio) { m_radioItem = radio; }
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int index) { m_groupIndex = index; }
    // The shortcut as the original codes it: virtual key | 0x2000 Shift | 0x4000 Ctrl | 0x8000 Alt.
    int ShortCut() const { return m_shortCut; }
    void SetShortCut(int shortCut);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int index) { m_imageIndex = index; }
    bool Enabled() const { return m_action->isEnabled(); }
    void SetEnabled(bool enabled) { m_action->setEnabled(enabled); }
    bool Visible() const { return m_action->isVisible(); }
    void SetVisible(bool visible) { m_action->setVisible(visible); }

    int Count() const { return int(m_items.size()); }
    TMenuItem *Items(int index) const { return index >= 0 && index < Count() ? m_items[index] : nullptr; }
    TMenuItem *Parent() const { return m_parent; }
    void Add(TMenuItem *item);
    void Click();

    // Fills a menu with the sub-items, images from the list.
    void fill(QMenu &menu, const TImageList *images);
    void InsertChild(TComponent *child) override;

    static const IntegerIdents shortCutIdents;

private:
    QAction *m_action;
    QVector<TMenuItem *> m_items;
    TMenuItem *m_parent = nullptr;
    bool m_radioItem = false;
    int m_groupIndex = 0;
    int m_shortCut = 0;
    int m_imageIndex = -1;
};

} // namespace ravlinc
