#pragma once
// TExtPageControl: a page control whose tabs are drawn in the caption colours (active tab in
// the active-caption colours, bold), or by OnDrawTab when it is assigned.

#include "platform/widgets/PageControl.h"

namespace ravlinc {

class TExtPageControl : public TPageControl {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TExtPageControl(TComponent *owner = nullptr);

    // The caption of the page shown on visible tab `tab` (tabs of hidden pages not counted).
    QString tabCaption(int tab) const;
    // The rectangle of visible tab `tab`; empty outside.
    QRect TabRect(int tab) const;
    int visibleTabCount() const;

    // OnDrawTab gets the tab in args.index, its caption in args.text, and whether it is the
    // active one in args.allow; it draws through the painter passed to drawTab.
    void drawTab(class QPainter &painter, int tab);
    QPainter *tabPainter() const { return m_painter; }

private:
    TTabSheet *pageOfTab(int tab) const;
    int barIndexOfTab(int tab) const;
    void drawStandardTab(QPainter &painter, const QRect &rect, const QString &caption, bool active);

    QPainter *m_painter = nullptr;
};

} // namespace ravlinc
