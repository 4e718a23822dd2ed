/*
 * Hosts tab sheets in a QTabWidget whose tab bar is replaced by PageTabBar, which sends a
 * left-click on another tab and the Left and Right keys to changeByUser. That method fires
 * OnChanging, which can refuse, and switches pages with m_userChange set, so the currentChanged
 * handler fires OnChange only for user changes. m_pages keeps the sheets in page order, in step
 * with the tab order. insertControl, removePage and Notification add and drop sheets, and
 * updateTab copies each sheet's caption, visibility and picture onto its tab.
 */
#include "platform/widgets/PageControl.h"

#include "platform/widgets/ImageList.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>

namespace ravlinc {

namespace {

// Routes the user's page changes through the page control's OnChanging.
class PageTabBar : public QTabBar {
public:
    explicit PageTabBar(TPageControl *pages) : m_pages(pages) { setFocusPolicy(Qt::StrongFocus); }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        const int index = tabAt(event->position().toPoint());
        // Right-clicks, clicks off the tabs and clicks on the current tab get the default
        // handling.
        if (event->button() != Qt::LeftButton || index < 0 || index == currentIndex())
            return QTabBar::mousePressEvent(event);
        // QTabBar's own press handler is never reached here, so the tab only changes through
        // changeByUser.
        if (!TControl::pressCancelled(this))
            m_pages->changeByUser(index);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        const bool left = event->key() == Qt::Key_Left, right = event->key() == Qt::Key_Right;
        if (!left && !right)
            return QTabBar::keyPressEvent(event);
        // The search starts at the active page and wraps around, skipping hidden tabs. When no
        // other visible page exists, the key does nothing.
        if (TTabSheet *next = m_pages->FindNextPage(m_pages->ActivePage(), right))
            m_pages->changeByUser(next->PageIndex());
    }

private:
    TPageControl *m_pages;
};

} // namespace

const ClassInfo &TPageControl::staticClassInfo()
{
    // Class chain: TPageControl, then TCustomTabControl, then the windowed-control info.
    static const ClassInfo custom(QStringLiteral("TCustomTabControl"), &TControl::winControlInfo());
    static const ClassInfo info(
        QStringLiteral("TPageControl"), &custom,
        {prop::member(QStringLiteral("ActivePage"), PropertyKind::Object, &TPageControl::ActivePage,
                      &TPageControl::SetActivePage),
         TControl::fontProperty(), TControl::parentFontProperty(),
         prop::member(QStringLiteral("Images"), PropertyKind::Object, &TPageControl::Images,
                      &TPageControl::SetImages),
         prop::event(QStringLiteral("OnChange")), prop::event(QStringLiteral("OnChanging"))});
    return info;
}

TPageControl::TPageControl(TComponent *owner) : TPageControl(owner, new PageTabBar(this)) {}

// Qt's page widget already made a tab bar: each one more is made, put in and thrown away again.
TPageControl::TPageControl(TComponent *owner, QTabBar *tabBar) : TControl(owner)
{
    setTabBar(tabBar);
    initControl(true);
    resize(289, 193);
    // currentChanged is emitted synchronously inside setCurrentWidget for every change, including
    // changes from code. The flag limits OnChange to changeByUser.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (m_userChange)
            fire(u"OnChange");
    });
}

TTabSheet *TPageControl::Pages(int index) const
{
    // An out-of-range index gives nullptr, so SetActivePageIndex(-1) or past the end changes
    // nothing.
    return index >= 0 && index < m_pages.size() ? m_pages[index] : nullptr;
}

TTabSheet *TPageControl::ActivePage() const
{
    // nullptr when there are no pages, which makes ActivePageIndex -1.
    return dynamic_cast<TTabSheet *>(currentWidget());
}

void TPageControl::SetActivePage(TTabSheet *page)
{
    // A null page, or a sheet of another page control, is ignored. No events are fired either way.
    if (page && page->m_pageControl == this)
        setCurrentWidget(page);
}

int TPageControl::ActivePageIndex() const
{
    return pageIndexOf(ActivePage());
}

void TPageControl::SetActivePageIndex(int index)
{
    SetActivePage(Pages(index));
}

void TPageControl::SetImages(TImageList *images)
{
    m_images = images;
    // The registration makes Notification clear m_images when the list is destroyed.
    if (images)
        images->FreeNotification(this);
    for (TTabSheet *page : m_pages)
        updateTab(page);
}

TTabSheet *TPageControl::FindNextPage(TTabSheet *current, bool forward) const
{
    const int n = int(m_pages.size());
    // With no current page, forward starts one before page 0 and backward starts one after the
    // last page, so the first step lands on the first or last page.
    const int start = current ? pageIndexOf(current) : (forward ? n - 1 : 0);
    for (int step = 1; step <= n; ++step) {
        // The double modulo keeps backward steps in range: with n = 3, start 0, step 1, (-1 % 3 +
        // 3) % 3 = 2. With n = 0 the loop never runs, so no division by zero happens.
        TTabSheet *page = m_pages[((start + (forward ? step : -step)) % n + n) % n];
        if (page->TabVisible() && page != current)
            return page;
    }
    return nullptr;
}

bool TPageControl::changeByUser(int index)
{
    TTabSheet *page = Pages(index);
    // Invalid, current or hidden pages are refused before OnChanging is asked.
    if (!page || page == ActivePage() || !page->TabVisible())
        return false;
    EventArgs changing;
    fire(u"OnChanging", changing);
    // A handler refuses the change by clearing allow.
    if (!changing.allow)
        return false;
    m_userChange = true;
    setCurrentWidget(page);
    m_userChange = false;
    return true;
}

QVector<TControl *> TPageControl::tabChildren() const
{
    // Returned in page order, which movePage keeps equal to the tab order.
    QVector<TControl *> pages;
    for (TTabSheet *page : m_pages)
        pages << page;
    return pages;
}

void TPageControl::Notification(TComponent *removed)
{
    if (removed == m_images)
        m_images = nullptr;
    if (auto *page = dynamic_cast<TTabSheet *>(removed))
        m_pages.removeOne(page);
}

void TPageControl::insertControl(TControl *child)
{
    // Controls other than tab sheets are inserted as ordinary children.
    auto *page = dynamic_cast<TTabSheet *>(child);
    if (!page)
        return TControl::insertControl(child);
    page->m_pageControl = this;
    m_pages << page;
    page->FreeNotification(this);
    addTab(page, page->Caption());
    // addTab only sets the caption, so updateTab then applies visibility and the picture.
    updateTab(page);
}

void TPageControl::removePage(TTabSheet *page)
{
    removeTab(tabIndexOf(page));
    m_pages.removeOne(page);
    page->m_pageControl = nullptr;
    // Detaching the parent takes the sheet out of the widget tree, on top of removing its tab.
    page->setParent(nullptr);
}

void TPageControl::updateTab(TTabSheet *page)
{
    const int tab = tabIndexOf(page);
    // A sheet that has no tab yet is skipped.
    if (tab < 0)
        return;
    // Each change lays the tab bar out again: only what differs is set.
    if (tabText(tab) != page->Caption())
        setTabText(tab, page->Caption());
    if (isTabVisible(tab) != page->TabVisible())
        setTabVisible(tab, page->TabVisible());
    // With no image list the icon is null. Comparing cacheKey avoids resetting an unchanged icon.
    const QIcon icon = m_images ? m_images->icon(page->ImageIndex()) : QIcon();
    if (icon.cacheKey() != tabIcon(tab).cacheKey())
        setTabIcon(tab, icon);
}

void TPageControl::movePage(TTabSheet *page, int index)
{
    const int from = pageIndexOf(page);
    // The target is clamped: with 5 pages, 9 becomes 4 and -2 becomes 0.
    const int to = qBound(0, index, int(m_pages.size()) - 1);
    if (from < 0 || from == to)
        return;
    m_pages.move(from, to);
    // The list and the tab bar move with the same from and to, so they stay in step.
    tabBar()->moveTab(from, to);
}

} // namespace ravlinc
