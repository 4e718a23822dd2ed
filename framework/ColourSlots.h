#pragma once
// The colours a window records and puts back when it marks required fields: every control with
// a colour under a container, by name; a selection panel by its begin edit, end edit and list
// ("sp01.edBegin", "sp01.edFinal", "sp01.ListBox"), a windowed control with children by those
// children rather than itself.

#include <QList>
#include <QString>

namespace ravlinc {

class TControl;

struct ColourSlot {
    QString key;
    TControl *control;
};

QList<ColourSlot> colourSlots(TControl *container);

} // namespace ravlinc
