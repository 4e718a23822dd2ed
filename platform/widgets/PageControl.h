#pragma once
// TPageControl: tab sheets in page order. A user's page change asks OnChanging first (which can
// refuse it), then runs OnChange; setting the active page from code raises neither.

#include "platform/widgets/Control.h"
#include "platform/widgets/TabSheet.h"

#include <QTabWidget>

namespace ravlinc {

class TImageList;

class TPageControl : public QTabWidget, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    explicit TPageControl(TComponent *owner = nullptr);

    int PageCount() const { return int(m_pages.size()); }
    TTabSheet *Pages(int index) const;
    TTabSheet *ActivePage() const;
    void SetActivePage(TTabSheet *page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    TImageList *Images() const { return m_images; }
    void SetImages(TImageList *images);
    // The next or previous page whose tab is visible, wrapping around; nothing when none.
    TTabSheet *FindNextPage(TTabSheet *current, bool forward) const;
    // A page change as the user makes it: OnChanging, then the change and OnChange.
    bool changeByUser(int index);

    QVector<TControl *> tabChildren() const override;
    void Notification(TComponent *removed) override;

    // Used by the sheets.
    void removePage(TTabSheet *page);
    void updateTab(TTabSheet *page);
    int pageIndexOf(const TTabSheet *page) const { return int(m_pages.indexOf(const_cast<TTabSheet *>(page))); }
    void movePage(TTabSheet *page, int index);

protected:
    // A page control whose tab bar is of a kind of its own: put in at once, in place of the usual one.
    TPageControl(TComponent *owner, QTabBar *tabBar);
    void insertControl(TControl *child) override;

private:
    int tabIndexOf(TTabSheet *page) const { return indexOf(page); }

    QVector<TTabSheet *> m_pages;
    TImageList *m_images = nullptr;
    bool m_userChange = false;
};

} // namespace ravlinc
