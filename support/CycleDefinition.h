#pragma once
// The cycle of a periodic job as the option window builds it: a variant array (kind, details).
//   0 every N days: N
//   1 every N weeks on a weekday: (N, weekday)
//   2 every M months on day D: (0, M, D); on the n-th or last weekday: (1, M, ordinal, weekday)
//   3 every N hours: N as a number; in the editions with an hour:minute cycle "HHMM"
// Counts and days are decimal texts, indexes integers; weekdays 0 = Sunday .. 6 = Saturday,
// ordinals 0..3 = first..fourth and 4 = last.

#include <QString>

#include <optional>
#include <variant>

namespace ravlinc {

class Variant;

struct EveryNDays {
    int days;
};
struct EveryNWeeks {
    int weeks;
    int weekday;
};
struct MonthDay {
    int months;
    int day;
};
struct MonthWeekday {
    static constexpr int lastOrdinal = 4;  // the month's last such weekday
    int months;
    int ordinal;
    int weekday;
};
struct EveryNHours {
    double hours;
};
struct HourMinute {
    int hours;
    int minutes;
};

using CycleDefinition = std::variant<EveryNDays, EveryNWeeks, MonthDay, MonthWeekday, EveryNHours, HourMinute>;

// The cycle, or nothing when the value is malformed, a count is below 1, an ordinal, weekday or
// day is out of its range, or the kind does not exist in this edition.
std::optional<CycleDefinition> cycleFromVariant(const Variant &value);

} // namespace ravlinc
