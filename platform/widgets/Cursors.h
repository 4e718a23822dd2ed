#pragma once
// Cursors as the original numbers them (crDefault 0, crHourGlass -11, ...), with their names
// accepted wherever a text is assigned, and the screen cursor for the plug-in's own windows.

#include "platform/widgets/PropertyInfo.h"

#include <QCursor>

namespace ravlinc {

using TCursor = int;

namespace cursors {

constexpr TCursor crDefault = 0, crArrow = -2, crIBeam = -4, crHourGlass = -11, crHandPoint = -21;

Qt::CursorShape toShape(TCursor cursor);
extern const IntegerIdents idents;

} // namespace cursors

// Shows the hourglass over the whole application while it lives (nested uses are counted).
class HourglassCursor {
public:
    HourglassCursor();
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor &) = delete;
    HourglassCursor &operator=(const HourglassCursor &) = delete;
};

} // namespace ravlinc
