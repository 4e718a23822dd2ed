#pragma once
// The value forms a condition takes in a job record: a range (code 4, begin, end) or a list
// (code 5, then the rows), arrays with base 0.

#include "controls/SelectPanelValue.h"
#include "framework/DateDisplay.h"

#include <ravlinc/Variant.h>

namespace ravlinc {

namespace ConditionValue {

const QString RangeCode = QString(QChar(4));
const QString ListCode = QString(QChar(5));

Variant range(const QString &begin, const QString &end);
Variant list(const QList<QStringList> &rows);

// A date range typed in the display form, in "yyyymmdd" and in order (a range typed backwards
// is stored with its bounds exchanged).
Variant dateRange(const DateDisplay &display, const QString &begin, const QString &end);

// A panel offers a range in the range style, and in the user-choice style when the range is chosen.
bool offersRange(const SelectPanelValue &value);

// A selection panel's value: a range when the panel offers one, its rows otherwise.
Variant ofPanel(const SelectPanelValue &value);

} // namespace ConditionValue

} // namespace ravlinc
