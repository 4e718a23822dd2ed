#include "framework/ColourSlots.h"

#include "controls/SelectPanel.h"
#include "controls/SelectPanelListView.h"
#include "platform/widgets/PropertyAccess.h"
#include "platform/widgets/SpinEdit.h"

namespace ravlinc {

namespace {

// Child controls in their order, also those a widget of the control holds (a page control's
// sheets sit in its page stack).
QList<TControl *> childControls(const QWidget *widget)
{
    QList<TControl *> children;
    for (QObject *child : widget->children()) {
        if (!child->isWidgetType())
            continue;  // a model or a layout: no cast across needed
        if (auto *control = dynamic_cast<TControl *>(child))
            children << control;
        else
            children << childControls(static_cast<QWidget *>(child));
    }
    return children;
}

// A windowed control's children, each listed once; none for a spin edit, whose children are its
// own parts.
QList<TControl *> containedControls(TControl *control)
{
    if (!control->IsWindowed() || dynamic_cast<TSpinEdit *>(control))
        return {};
    return childControls(control->widget());
}

void collect(const QList<TControl *> &children, QList<ColourSlot> &found)
{
    for (TControl *child : children) {
        if (auto *panel = dynamic_cast<TSelectPanel *>(child)) {
            const QString name = panel->Name();
            found << ColourSlot{name + QStringLiteral(".edBegin"), panel->edBegin()}
                  << ColourSlot{name + QStringLiteral(".edFinal"), panel->edFinal()}
                  << ColourSlot{name + QStringLiteral(".ListBox"), panel->ListBox()};
        } else if (const QList<TControl *> contained = containedControls(child); !contained.isEmpty()) {
            collect(contained, found);
        } else if (HasProperty(child, QStringLiteral("Color"))) {
            found << ColourSlot{child->Name(), child};
        }
    }
}

} // namespace

QList<ColourSlot> colourSlots(TControl *container)
{
    QList<ColourSlot> found;
    if (container)
        collect(childControls(container->widget()), found);
    return found;
}

} // namespace ravlinc
