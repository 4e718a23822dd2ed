#pragma once
// The first run date of a periodic job; every later run is the application server's business.

#include "CalendarDate.h"
#include "CycleDefinition.h"

#include <QString>

namespace ravlinc {

class Variant;

// The first run on or after `start`, or no date: for an every-N-hours cycle, and when the
// result would leave the years 1..9999.
OptionalDate firstRunDate(const Date &start, const CycleDefinition &cycle);

// `start` as "yyyymmdd", `cycle` as the option window builds it. The first run date as
// "yyyymmdd", or the empty text for no date and for any failure (an invalid start or cycle).
QString NextCycleDate(const QString &start, const Variant &cycle);

} // namespace ravlinc
