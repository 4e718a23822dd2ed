/*
 * Moves dates by days, months or years, each result checked back into the years 1..9999 through
 * makeDate. addMonths and addYears keep the day where they can and treat a day that does not exist
 * in the target month as a special case. AddToYMD reads a date text or a platform date value,
 * picks the step by unit letter and writes the result as "yyyymmdd".
 */
#include "DateMath.h"

#include "Edition.h"
#include "YmdText.h"

#include <ravlinc/Variant.h>

#include <QChar>

#include <algorithm>

namespace ravlinc {

using namespace std::chrono;

namespace {

// Counts beyond this move any date out of the years 1..9999 (about 3.65 million days); the
// bound keeps the arithmetic below clear of overflow.
constexpr qint64 countLimit = 10'000'000;

// Any value that is neither a text nor a date-time value gives no date.
OptionalDate dateOfValue(const Variant &value)
{
    if (value.isText())
        return YMDToDate(value.toString());
    if (value.type() == Variant::Type::DateTime)
        return dateFromValue(value.dateValue());
    return std::nullopt;
}

struct UnitStep {
    QChar unit;
    OptionalDate (*move)(const Date &, qint64);
};

constexpr UnitStep unitSteps[] = {
    {u'Y', addYears},
    {u'M', addMonths},
    {u'D', addDays},
};

} // namespace

int DaysInMonth(int y, int m)
{
    // std::chrono::year keeps only 16 bits: test the range before constructing one.
    if (m < 1 || m > 12 || y < int(year::min()) || y > int(year::max()))
        return 0;
    // The last day of the month is derived by the calendar, so February gets 28 or 29 by the leap
    // rule.
    return int(unsigned(year_month_day_last{year{y} / month{unsigned(m)} / last}.day()));
}

OptionalDate addDays(const Date &date, qint64 count)
{
    if (count < -countLimit || count > countLimit)
        return std::nullopt;
    return makeDate(sys_days{date} + days{count});
}

OptionalDate addMonths(const Date &date, qint64 count)
{
    if (count < -countLimit || count > countLimit)
        return std::nullopt;
    // Counts months from year 0: year y, month 11 plus 3 gives total 12y + 13.
    const qint64 total = qint64(int(date.year())) * 12 + (unsigned(date.month()) - 1) + count;
    // Floor division, so negative totals still give months 1..12: total -1 gives year -1 and month
    // 12.
    const qint64 newYear = total >= 0 ? total / 12 : (total - 11) / 12;
    // Continuing the example, newYear is y + 1 and the month is 13 - 12 + 1 = 2; an out-of-range
    // year yields no date here.
    const OptionalDate monthStart = makeDate(newYear, total - newYear * 12 + 1, 1);
    if (!monthStart)
        return std::nullopt;
    const Date monthEnd = lastDayOfMonth(*monthStart);
    // The day is lowered to the month's last day, so day 31 plus one month lands on 28 or 29
    // February.
    return Date{monthEnd.year(), monthEnd.month(), std::min(date.day(), monthEnd.day())};
}

OptionalDate addYears(const Date &date, qint64 count)
{
    if (count < -countLimit || count > countLimit)
        return std::nullopt;
    const qint64 newYear = int(date.year()) + count;
    const OptionalDate moved = makeDate(newYear, unsigned(date.month()), unsigned(date.day()));
    // A failed move whose year still has a valid 1 January means the year is in range.
    if (moved || !makeDate(newYear, 1, 1))
        return moved;
    // Only 29 February into a common year is left.
    return edition().addYearClampsLeapDay ? makeDate(newYear, 2, 28) : OptionalDate{date};
}

Date firstDayOfMonth(const Date &date)
{
    return date.year() / date.month() / 1;
}

Date lastDayOfMonth(const Date &date)
{
    return Date{date.year() / date.month() / last};
}

QString AddToYMD(const Variant &value, const QString &unit, int count)
{
    const OptionalDate date = dateOfValue(value);
    if (!date || unit.size() != 1)
        return {};
    for (const UnitStep &step : unitSteps)
        if (step.unit == unit.front().toUpper())
            return ymdText(step.move(*date, count));
    return {};
}

} // namespace ravlinc
