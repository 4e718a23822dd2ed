/*
 * Applies a dynamic date rule to a "yyyymmdd" base or moves a "yyyymm" base by months.
 * ResolveDynamicDate picks weekRule or monthRule by unit; both move first and then apply the
 * anchor, calling addDays, addMonths and weekBoundary from DateMath. Any step that leaves the
 * years 1..9999 gives the empty text.
 */
#include "DynamicDate.h"

#include "DateMath.h"
#include "YmdText.h"

namespace ravlinc {

namespace {

// A base of this length or shorter is read as a year-month with day 01 added.
constexpr qsizetype yearMonthLength = 6;

// The first-day anchor gives the Sunday of the week reached; any other anchor its Saturday.
OptionalDate weekBoundary(const Date &base, int weeks, int anchor)
{
    const OptionalDate reached = addDays(base, qint64(daysPerWeek) * weeks);
    if (!reached)
        return std::nullopt;
    const int weekday = weekdayIndex(*reached);
    // From a Wednesday (index 3) the first-day anchor goes back 3 days to Sunday; any other anchor
    // goes forward 6 - 3 = 3 days to Saturday.
    return addDays(*reached, anchor == int(DynamicAnchor::FirstDay) ? -weekday : daysPerWeek - 1 - weekday);
}

// An anchor outside the three known ones keeps the month reached.
OptionalDate monthRule(const Date &base, int months, int anchor, int days)
{
    const OptionalDate reached = addMonths(base, months);
    if (!reached)
        return std::nullopt;
    switch (anchor) {
    case int(DynamicAnchor::PlusMinus):
        // The extra days are added after the month move, so the day clamp of addMonths happens
        // first.
        return addDays(*reached, days);
    case int(DynamicAnchor::FirstDay):
        return firstDayOfMonth(*reached);
    case int(DynamicAnchor::LastDay):
        return lastDayOfMonth(*reached);
    default:
        return reached;
    }
}

OptionalDate weekRule(const Date &base, int weeks, int anchor, int days)
{
    if (anchor == int(DynamicAnchor::PlusMinus))
        return addDays(base, qint64(daysPerWeek) * weeks + days);
    return weekBoundary(base, weeks, anchor);
}

} // namespace

QString ResolveDynamicDate(const QString &base, int count, int unit, int anchor, int days)
{
    if (base.size() <= yearMonthLength) {
        const OptionalDate month = YMDToDate(base + QStringLiteral("01"));
        // The year-month form ignores unit, anchor and days and moves by months only.
        return month ? ymText(addMonths(*month, count)) : QString();
    }
    const OptionalDate date = YMDToDate(base);
    if (!date)
        return {};
    // Any unit but week moves by months.
    const auto rule = unit == int(DynamicUnit::Week) ? weekRule : monthRule;
    return ymdText(rule(*date, count, anchor, days));
}

QString WeekBoundary(const QString &base, int weeks, int anchor)
{
    const OptionalDate date = YMDToDate(base);
    return date ? ymdText(weekBoundary(*date, weeks, anchor)) : QString();
}

} // namespace ravlinc
