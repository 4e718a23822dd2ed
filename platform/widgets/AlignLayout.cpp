/*
 * Lays out the aligned TControl children of a parent widget by cutting each one off an edge of the
 * parent's contents rectangle in turn. One shared filter object is installed on each parent that
 * has an aligned child, so a later resize of that parent lays it out again. realignParentOf is the
 * entry point when a child changes. A static busy flag stops the geometry changes made during a
 * layout from starting another layout.
 */
#include "platform/widgets/AlignLayout.h"

#include "platform/widgets/Control.h"

#include <QEvent>

#include <algorithm>

namespace ravlinc {

AlignLayout &AlignLayout::instance()
{
    static AlignLayout layout;
    return layout;
}

void AlignLayout::realignParentOf(TControl *control)
{
    QWidget *parent = control->widget()->parentWidget();
    if (!parent)
        return;
    if (control->Align() != alNone)
        parent->installEventFilter(&instance());
    realign(parent);
}

bool AlignLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        realign(static_cast<QWidget *>(watched));
    // Returning false lets the resize still reach the parent itself.
    return false;
}

void AlignLayout::realign(QWidget *parent)
{
    // The flag is shared by all parents, so a nested call for a different parent during a layout
    // is dropped as well.
    static bool busy = false;
    if (busy)
        return;
    busy = true;
    QVector<TControl *> aligned;
    for (QObject *child : parent->children())
        if (auto *c = dynamic_cast<TControl *>(child); c && c->Align() != alNone && !c->widget()->isHidden())
            aligned << c;
    // Same-side controls keep their current order along that side.
    std::stable_sort(aligned.begin(), aligned.end(), [](TControl *a, TControl *b) {
        // Controls with different alignments are placed in the order of their Align values, so
        // that order decides which side takes the corners.
        if (a->Align() != b->Align())
            return a->Align() < b->Align();
        switch (a->Align()) {
        case alTop: return a->Top() < b->Top();
        case alBottom: return a->Top() > b->Top();
        case alLeft: return a->Left() < b->Left();
        case alRight: return a->Left() > b->Left();
        default: return false;
        }
    });
    // free shrinks as each control takes its strip from one edge.
    QRect free = parent->contentsRect();
    for (TControl *c : aligned) {
        QWidget *w = c->widget();
        switch (c->Align()) {
        case alTop:
            w->setGeometry(free.left(), free.top(), free.width(), w->height());
            free.setTop(free.top() + w->height());
            break;
        case alBottom:
            // Example: with free's bottom at 99 and a control 20 high, the control covers rows 80
            // to 99 and free's bottom becomes 79.
            w->setGeometry(free.left(), free.bottom() + 1 - w->height(), free.width(), w->height());
            free.setBottom(free.bottom() - w->height());
            break;
        case alLeft:
            w->setGeometry(free.left(), free.top(), w->width(), free.height());
            free.setLeft(free.left() + w->width());
            break;
        case alRight:
            w->setGeometry(free.right() + 1 - w->width(), free.top(), w->width(), free.height());
            free.setRight(free.right() - w->width());
            break;
        default:
            // Any other alignment, alClient included, takes whatever rectangle is left at that
            // point in the order.
            w->setGeometry(free);
        }
    }
    busy = false;
}

} // namespace ravlinc
