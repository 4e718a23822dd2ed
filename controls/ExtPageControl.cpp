/*
 * Implements a page control whose tab bar paints nothing itself and asks the control to draw each
 * visible tab. Tab numbers count visible tabs only; barIndexOfTab and pageOfTab turn a visible-tab
 * number into a bar index or a page by skipping hidden ones. drawTab either fires OnDrawTab, with
 * the painter exposed through tabPainter for the length of the call, or draws the standard
 * caption-coloured tab.
 */
#include "controls/ExtPageControl.h"

#include <QPainter>
#include <QTabBar>

namespace ravlinc {

namespace {

// The caption colours, by their system colour index.
constexpr TColor clActiveCaption = colors::SystemColor | 2, clInactiveCaption = colors::SystemColor | 3,
                 clCaptionText = colors::SystemColor | 9, clInactiveCaptionText = colors::SystemColor | 19;

// A tab bar that leaves every tab to its page control.
class OwnerDrawnTabBar : public QTabBar {
public:
    // The page control owns this bar; the pointer is used only to call back for drawing.
    explicit OwnerDrawnTabBar(TExtPageControl *pages) : m_pages(pages) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Only visible tabs are drawn, numbered from 0 regardless of hidden tabs between them.
        for (int tab = 0; tab < m_pages->visibleTabCount(); ++tab)
            m_pages->drawTab(painter, tab);
    }

private:
    TExtPageControl *m_pages;
};

} // namespace

const ClassInfo &TExtPageControl::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TExtPageControl"), &TPageControl::staticClassInfo(),
                                {prop::event(QStringLiteral("OnDrawTab"))});
    return info;
}

TExtPageControl::TExtPageControl(TComponent *owner) : TPageControl(owner, new OwnerDrawnTabBar(this)) {}

int TExtPageControl::barIndexOfTab(int tab) const
{
    // E.g. bar visibility yes, no, yes: visible tab 1 is bar index 2; a negative or too large
    // number gives -1.
    int seen = -1;
    for (int index = 0; index < count(); ++index)
        if (tabBar()->isTabVisible(index) && ++seen == tab)
            return index;
    return -1;
}

int TExtPageControl::visibleTabCount() const
{
    int visible = 0;
    for (int index = 0; index < count(); ++index)
        visible += tabBar()->isTabVisible(index) ? 1 : 0;
    return visible;
}

TTabSheet *TExtPageControl::pageOfTab(int tab) const
{
    int seen = -1;
    // Counts pages by their own TabVisible flag rather than by the bar's visibility.
    for (int index = 0; index < PageCount(); ++index)
        if (Pages(index)->TabVisible() && ++seen == tab)
            return Pages(index);
    return nullptr;
}

QString TExtPageControl::tabCaption(int tab) const
{
    const TTabSheet *page = pageOfTab(tab);
    return page ? page->Caption() : QString();
}

QRect TExtPageControl::TabRect(int tab) const
{
    const int index = barIndexOfTab(tab);
    return index < 0 ? QRect() : tabBar()->tabRect(index);
}

void TExtPageControl::drawTab(QPainter &painter, int tab)
{
    const QRect rect = TabRect(tab);
    const bool active = barIndexOfTab(tab) == currentIndex();
    if (eventHandler(u"OnDrawTab")) {
        EventArgs args;
        args.index = tab;
        args.text = tabCaption(tab);
        args.allow = active;
        // The painter is exposed only for the handler's call and cleared afterwards, so tabPainter
        // is null outside a draw; a handler replaces the standard drawing entirely.
        m_painter = &painter;
        fire(u"OnDrawTab", args);
        m_painter = nullptr;
        return;
    }
    drawStandardTab(painter, rect, tabCaption(tab), active);
}

void TExtPageControl::drawStandardTab(QPainter &painter, const QRect &rect, const QString &caption, bool active)
{
    QFont font = painter.font();
    // Set for every tab, so the bold font of the active tab does not carry over to the next one.
    font.setBold(active);
    painter.setFont(font);
    if (active) {
        // The active tab fills a rectangle inset by two pixels on each side, while an inactive tab
        // fills all of it and drops its text two pixels.
        const QRect inset = rect.adjusted(2, 2, -2, -2);
        painter.fillRect(inset, colors::toQColor(clActiveCaption));
        painter.setPen(colors::toQColor(clCaptionText));
        painter.drawText(inset, Qt::AlignCenter | Qt::TextSingleLine, caption);
        return;
    }
    painter.fillRect(rect, colors::toQColor(clInactiveCaption));
    painter.setPen(colors::toQColor(clInactiveCaptionText));
    painter.drawText(rect.translated(0, 2), Qt::AlignCenter | Qt::TextSingleLine, caption);
}

} // namespace ravlinc
