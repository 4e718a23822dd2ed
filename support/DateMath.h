#pragma once
// Date arithmetic for schedules and date rules. A result outside the years 1..9999 is no date.

#include "CalendarDate.h"

#include <QString>

namespace ravlinc {

class Variant;

// 28..31; 0 for a month outside 1..12 or a year the calendar cannot hold.
int DaysInMonth(int year, int month);

OptionalDate addDays(const Date &date, qint64 count);
// Keeps the day, lowered to the target month's last day when needed (31 January + 1 = 28/29 February).
OptionalDate addMonths(const Date &date, qint64 count);
// 29 February into a common year stays unchanged, or becomes 28 February where the edition says so.
OptionalDate addYears(const Date &date, qint64 count);

Date firstDayOfMonth(const Date &date);
Date lastDayOfMonth(const Date &date);

// `value` is an internal date text or a platform date value; `unit` "Y", "M" or "D" (any case).
// The moved date as "yyyymmdd", or the empty text for no date, another unit or another value.
QString AddToYMD(const Variant &value, const QString &unit, int count);

} // namespace ravlinc
