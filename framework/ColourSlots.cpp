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
        if (auto *control = dynamic_cast<TControl *>(child))
            children << control;
        else if (auto *inner = qobject_cast<QWidget *>(child))
            children << childControls(inner);
    }
    return children;
}

void collect(TControl *container, QList<ColourSlot> &found)
{
    for (TControl *child : childControls(container->widget())) {
        if (auto *panel = dynamic_cast<TSelectPanel *>(child)) {
            const QString name = panel->Name();
            found << ColourSlot{name + QStringLiteral(".edBegin"), panel->edBegin()}
                  << ColourSlot{name + QStringLiteral(".edFinal"), panel->edFinal()}
                  << ColourSlot{name + QStringLiteral(".ListBox"), panel->ListBox()};
        } else if (child->IsWindowed() && !dynamic_cast<TSpinEdit *>(child)
                   && !childControls(child->widget()).isEmpty()) {
            collect(child, found);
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
        collect(container, found);
    return found;
}

} // namespace ravlinc
