#pragma once
// Internal date texts: "yyyymmdd", and "yyyymm" for a year-month. They compare correctly as
// strings, which the schedule code relies on.

#include "CalendarDate.h"

#include <QString>

namespace ravlinc {

// Exactly eight ASCII digits forming a real date of the years 1..9999; anything else is no date.
OptionalDate YMDToDate(const QString &text);

// The empty text (no date), or a text that YMDToDate reads; where the edition asks for it, also
// between "17530101" and "99991231".
bool IsValidYMD(const QString &text);

// "yyyymmdd" / "yyyymm"; the empty text for no date.
QString ymdText(const OptionalDate &date);
QString ymText(const OptionalDate &date);

} // namespace ravlinc
