#include "CycleDate.h"

#include "DateMath.h"
#include "YmdText.h"

#include <ravlinc/Variant.h>

#include <algorithm>

namespace ravlinc {

namespace {

// The day of the wanted weekday in the week (Sunday to Saturday) that lies `weeks` ahead, so
// that a weekday before the start's falls one week later.
OptionalDate onWeekday(const Date &start, int weeks, int weekday)
{
    const int offset = weekday - weekdayIndex(start);
    const qint64 weeksAhead = offset >= 0 ? weeks - 1 : weeks;
    return addDays(start, daysPerWeek * weeksAhead + offset);
}

OptionalDate dayOfMonthAhead(const Date &start, int months, int day)
{
    const qint64 monthsAhead = day >= int(unsigned(start.day())) ? months - 1 : months;
    const OptionalDate month = addMonths(firstDayOfMonth(start), monthsAhead);
    if (!month)
        return std::nullopt;
    const int lastDay = int(unsigned(lastDayOfMonth(*month).day()));
    return makeDate(int(month->year()), unsigned(month->month()), std::min(day, lastDay));
}

// The n-th (0..3) or last (4) weekday of the month that `month` lies in.
OptionalDate weekdayOfMonth(const Date &month, int ordinal, int weekday)
{
    if (ordinal == MonthWeekday::lastOrdinal) {
        const Date lastDay = lastDayOfMonth(month);
        const int back = (weekdayIndex(lastDay) - weekday + daysPerWeek) % daysPerWeek;
        return addDays(lastDay, -back);
    }
    const Date firstDay = firstDayOfMonth(month);
    const int ahead = (weekday - weekdayIndex(firstDay) + daysPerWeek) % daysPerWeek;
    return addDays(firstDay, ahead + daysPerWeek * ordinal);
}

// This cycle's day in the month M - 1 months ahead, or when that is before the start, M ahead.
OptionalDate weekdayOfMonthAhead(const Date &start, const MonthWeekday &cycle)
{
    const auto candidate = [&](qint64 monthsAhead) -> OptionalDate {
        const OptionalDate month = addMonths(firstDayOfMonth(start), monthsAhead);
        return month ? weekdayOfMonth(*month, cycle.ordinal, cycle.weekday) : std::nullopt;
    };
    const OptionalDate sameRound = candidate(cycle.months - 1);
    if (!sameRound || *sameRound >= start)
        return sameRound;
    return candidate(cycle.months);
}

struct FirstRun {
    const Date &start;
    OptionalDate operator()(const EveryNDays &) const { return start; }
    OptionalDate operator()(const EveryNWeeks &c) const { return onWeekday(start, c.weeks, c.weekday); }
    OptionalDate operator()(const MonthDay &c) const { return dayOfMonthAhead(start, c.months, c.day); }
    OptionalDate operator()(const MonthWeekday &c) const { return weekdayOfMonthAhead(start, c); }
    OptionalDate operator()(const EveryNHours &) const { return std::nullopt; }
    OptionalDate operator()(const HourMinute &) const { return start; }
};

} // namespace

OptionalDate firstRunDate(const Date &start, const CycleDefinition &cycle)
{
    return std::visit(FirstRun{start}, cycle);
}

QString NextCycleDate(const QString &start, const Variant &cycle)
{
    const OptionalDate startDate = YMDToDate(start);
    const std::optional<CycleDefinition> definition = cycleFromVariant(cycle);
    if (!startDate || !definition)
        return {};
    return ymdText(firstRunDate(*startDate, *definition));
}

} // namespace ravlinc
