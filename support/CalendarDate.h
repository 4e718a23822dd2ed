#pragma once
// The calendar date every date routine works on. "No date" is an empty optional, never day 0.
// Dates the system writes lie in the years 1..9999; anything outside counts as no date.
// The platform's date value (days since 30 December 1899, 0 for no date) is converted here.

#include <QtGlobal>

#include <chrono>
#include <optional>

namespace ravlinc {

using Date = std::chrono::year_month_day;
using OptionalDate = std::optional<Date>;

// The date of that day number, or no date outside the years 1..9999.
OptionalDate makeDate(std::chrono::sys_days day);

// Exactly that year, month and day; an impossible date is no date.
OptionalDate makeDate(qint64 year, qint64 month, qint64 day);

constexpr int daysPerWeek = 7;

// 0 = Sunday .. 6 = Saturday: weeks run Sunday to Saturday.
int weekdayIndex(const Date &date);

// The whole days of a platform date value; 0, or anything outside the years 1..9999, is no date.
OptionalDate dateFromValue(double value);
double dateValue(const Date &date);

} // namespace ravlinc
