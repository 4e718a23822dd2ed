/*
 * Turns the option window's variant array into a typed cycle, or nothing when any part is
 * malformed. cycleFromVariant checks the outer (kind, details) pair, picks a reader by the kind,
 * and each reader checks the shape of the details and the range of every number before building
 * its alternative. All numbers go through wholeNumber and numberInRange, so texts and integers are
 * read alike.
 */
#include "CycleDefinition.h"

#include "Edition.h"
#include "NumberText.h"

#include <ravlinc/Variant.h>

#include <iterator>
#include <limits>

namespace ravlinc {

namespace {

using OptionalCycle = std::optional<CycleDefinition>;

constexpr int lastWeekday = 6;
constexpr int lastMonthDay = 31;

// Counts arrive as texts and indexes as integers; either reads as a whole number here.
std::optional<int> wholeNumber(const Variant &value)
{
    // An array never reads as a number, even one with a single item.
    return value.isArray() ? std::nullopt : parseInteger(value.toString());
}

std::optional<int> numberInRange(const Variant &value, int low, int high)
{
    const std::optional<int> n = wholeNumber(value);
    // The range is inclusive: numberInRange(v, 1, 31) accepts 1 and 31 and rejects 0 and 32.
    return n && *n >= low && *n <= high ? n : std::nullopt;
}

std::optional<int> count(const Variant &value)
{
    // A count of 0 or below is rejected; the upper bound only keeps the value in int.
    return numberInRange(value, 1, std::numeric_limits<int>::max());
}

bool hasItems(const Variant &array, int items)
{
    // Requires exactly `items` items, indexed from 0 in one dimension; a longer or offset array
    // fails.
    return array.isArray() && array.dimensions() == 1 && array.low() == 0 && array.high() == items - 1;
}

OptionalCycle everyNDays(const Variant &details)
{
    const auto days = count(details);
    return days ? OptionalCycle{EveryNDays{*days}} : std::nullopt;
}

OptionalCycle everyNWeeks(const Variant &details)
{
    if (!hasItems(details, 2))
        return std::nullopt;
    const auto weeks = count(details.at(0));
    const auto weekday = numberInRange(details.at(1), 0, lastWeekday);
    return weeks && weekday ? OptionalCycle{EveryNWeeks{*weeks, *weekday}} : std::nullopt;
}

OptionalCycle monthly(const Variant &details)
{
    // Item 0 chooses the form: 0 means three items (0, M, D), 1 means four items (1, M, ordinal,
    // weekday). A missing or unreadable item 0 compares unequal to both, so the cycle is rejected.
    if (hasItems(details, 3) && wholeNumber(details.at(0)) == 0) {
        const auto months = count(details.at(1));
        const auto day = numberInRange(details.at(2), 1, lastMonthDay);
        return months && day ? OptionalCycle{MonthDay{*months, *day}} : std::nullopt;
    }
    if (hasItems(details, 4) && wholeNumber(details.at(0)) == 1) {
        const auto months = count(details.at(1));
        const auto ordinal = numberInRange(details.at(2), 0, MonthWeekday::lastOrdinal);
        const auto weekday = numberInRange(details.at(3), 0, lastWeekday);
        return months && ordinal && weekday ? OptionalCycle{MonthWeekday{*months, *ordinal, *weekday}} : std::nullopt;
    }
    return std::nullopt;
}

// "HHMM": hours 0..23 and minutes 0..59, not both zero.
OptionalCycle hourMinute(const Variant &details)
{
    const QString text = details.toString();
    // Must be a text of four characters: the number 930 fails even though its text form is "930".
    if (!details.isText() || text.size() != 4)
        return std::nullopt;
    const auto hours = numberInRange(QString(text.left(2)), 0, 23);
    const auto minutes = numberInRange(QString(text.mid(2)), 0, 59);
    // For "0930" hours is 9 and minutes 30; "0000" is rejected because it would be no interval.
    if (!hours || !minutes || (*hours == 0 && *minutes == 0))
        return std::nullopt;
    return HourMinute{*hours, *minutes};
}

OptionalCycle hourly(const Variant &details)
{
    // The hour:minute form takes precedence; the every-N-hours form is only read when it is off
    // and the edition has that cycle.
    if (edition().hourMinuteCycle)
        return hourMinute(details);
    if (!edition().hasEveryHourCycle || details.isArray())
        return std::nullopt;
    // A number is taken as it is, and a text is parsed as a decimal, so fractional hours such as
    // 1.5 are kept; zero and negatives are rejected.
    const std::optional<double> hours = details.isNumber() ? details.toDouble() : parseDecimal(details.toString());
    return hours && *hours > 0 ? OptionalCycle{EveryNHours{*hours}} : std::nullopt;
}

// By the kind in item 0.
constexpr OptionalCycle (*cycleReaders[])(const Variant &) = {everyNDays, everyNWeeks, monthly, hourly};

} // namespace

std::optional<CycleDefinition> cycleFromVariant(const Variant &value)
{
    if (!hasItems(value, 2))
        return std::nullopt;
    // The kind must index cycleReaders, so it must lie in 0..3; kind 2 calls monthly with item 1.
    const std::optional<int> kind = numberInRange(value.at(0), 0, int(std::size(cycleReaders)) - 1);
    return kind ? cycleReaders[*kind](value.at(1)) : std::nullopt;
}

} // namespace ravlinc
