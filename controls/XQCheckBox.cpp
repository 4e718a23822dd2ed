/*
 * Registers TXQCheckBox under TCheckBox's class info. It paints the caption over the base painting
 * inside captionArea, and repaints on enabled changes so the caption it paints itself follows the
 * state.
 */
#include "controls/XQCheckBox.h"

#include "controls/OwnCaption.h"

#include <QEvent>

namespace ravlinc {

const ClassInfo &TXQCheckBox::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TXQCheckBox"), &TCheckBox::staticClassInfo());
    return info;
}

QRect TXQCheckBox::captionArea() const
{
    const int mark = OwnCaption::markWidth(Font()->Size());
    // With left-justified alignment the caption sits on the left and the mark's width is cut from
    // the right; otherwise it is cut from the left.
    return Alignment() == taLeftJustify ? rect().adjusted(0, 0, -mark, 0) : rect().adjusted(mark, 0, 0, 0);
}

void TXQCheckBox::paintEvent(QPaintEvent *event)
{
    TCheckBox::paintEvent(event);
    OwnCaption::paint(*this, *this, captionArea());
}

void TXQCheckBox::changeEvent(QEvent *event)
{
    TCheckBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

} // namespace ravlinc
