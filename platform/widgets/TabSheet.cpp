/*
 * Implements one page of a page control. The caption, tab visibility and image index are kept here
 * and pushed to the page control with updateTab. The page index lives in the page control and is
 * read or moved through it. OnShow and OnHide fire only from show and hide events that are not
 * spontaneous.
 */
#include "platform/widgets/TabSheet.h"

#include "platform/widgets/PageControl.h"

#include <QShowEvent>

namespace ravlinc {

const ClassInfo &TTabSheet::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TTabSheet"), &TControl::customControlInfo(),
        {prop::string(QStringLiteral("Caption"), &TTabSheet::Caption, &TTabSheet::SetCaption),
         TControl::colorProperty(), TControl::fontProperty(), TControl::parentFontProperty(),
         prop::integer(QStringLiteral("ImageIndex"), &TTabSheet::ImageIndex, &TTabSheet::SetImageIndex),
         prop::integer(QStringLiteral("PageIndex"), &TTabSheet::PageIndex, &TTabSheet::SetPageIndex),
         prop::boolean(QStringLiteral("TabVisible"), &TTabSheet::TabVisible, &TTabSheet::SetTabVisible),
         prop::event(QStringLiteral("OnHide")), prop::event(QStringLiteral("OnShow"))});
    return info;
}

TTabSheet::TTabSheet(TComponent *owner) : TControl(owner)
{
    initControl(false);
    setFocusPolicy(Qt::NoFocus);
}

void TTabSheet::SetPageControl(TPageControl *pageControl)
{
    // Joining goes through SetParent, and m_pageControl is not assigned here. Leaving asks the
    // current page control to remove the page.
    if (pageControl)
        SetParent(pageControl);
    else if (m_pageControl)
        m_pageControl->removePage(this);
}

void TTabSheet::SetCaption(const QString &caption)
{
    m_caption = caption;
    if (m_pageControl)
        m_pageControl->updateTab(this);
}

void TTabSheet::SetTabVisible(bool visible)
{
    m_tabVisible = visible;
    if (m_pageControl)
        m_pageControl->updateTab(this);
}

int TTabSheet::PageIndex() const
{
    // Gives -1 when the page belongs to no page control.
    return m_pageControl ? m_pageControl->pageIndexOf(this) : -1;
}

void TTabSheet::SetPageIndex(int index)
{
    if (m_pageControl)
        m_pageControl->movePage(this, index);
}

void TTabSheet::SetImageIndex(int index)
{
    m_imageIndex = index;
    if (m_pageControl)
        m_pageControl->updateTab(this);
}

void TTabSheet::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system and are skipped, so OnShow and OnHide follow
    // page switches and visibility changes made by the program.
    if (!event->spontaneous())
        fire(u"OnShow");
}

void TTabSheet::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        fire(u"OnHide");
}

} // namespace ravlinc
