#pragma once
// TTabSheet: one page of a page control; OnShow runs whenever it becomes the shown page.

#include "platform/widgets/Control.h"

#include <QWidget>

namespace ravlinc {

class TPageControl;

class TTabSheet : public QWidget, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TTabSheet(TComponent *owner = nullptr);

    TPageControl *PageControl() const { return m_pageControl; }
    // Joins (or leaves, with nullptr) a page control as its last page.
    void SetPageControl(TPageControl *pageControl);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    bool TabVisible() const { return m_tabVisible; }
    void SetTabVisible(bool visible);
    int PageIndex() const;
    void SetPageIndex(int index);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int index);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    friend class TPageControl;
    TPageControl *m_pageControl = nullptr;
    QString m_caption;
    bool m_tabVisible = true;
    int m_imageIndex = -1;
};

} // namespace ravlinc
