#pragma once
// Dates in the user's display form: the company's date type 1..5 and a one-character separator.
//   1 year-month-day, 2 month-day-year, 3 day-month-year (four-digit years),
//   4 and 5 year-month-day with the year counted from 1912, in two and three digits.

#include "CalendarDate.h"

#include <QString>

namespace ravlinc {

// The empty text for no date, a type outside 1..5, or a date before year 1 of the count from 1912.
QString FormatDateByType(int type, const QString &separator, const OptionalDate &date);
QString FormatYearMonthByType(int type, const QString &separator, const OptionalDate &date);

// Three numbers split at the separator text, read in the type's order. A day beyond the month's
// end rolls over into the next month; anything else that is not a date gives no date.
OptionalDate ParseDateByType(const QString &text, int type, const QString &separator);

} // namespace ravlinc
