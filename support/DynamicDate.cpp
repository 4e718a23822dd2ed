#include "DynamicDate.h"

#include "DateMath.h"
#include "YmdText.h"

namespace ravlinc {

namespace {

constexpr qsizetype yearMonthLength = 6;

bool isUnit(int unit)
{
    return unit == int(DynamicUnit::Week) || unit == int(DynamicUnit::Month);
}

bool isAnchor(int anchor)
{
    return anchor >= int(DynamicAnchor::PlusMinus) && anchor <= int(DynamicAnchor::LastDay);
}

OptionalDate weekBoundary(const Date &base, int weeks, DynamicAnchor anchor)
{
    const OptionalDate reached = addDays(base, qint64(daysPerWeek) * weeks);
    if (!reached)
        return std::nullopt;
    const int weekday = weekdayIndex(*reached);
    return addDays(*reached, anchor == DynamicAnchor::FirstDay ? -weekday : daysPerWeek - 1 - weekday);
}

OptionalDate monthRule(const Date &base, int months, DynamicAnchor anchor, int days)
{
    const OptionalDate reached = addMonths(base, months);
    if (!reached)
        return std::nullopt;
    switch (anchor) {
    case DynamicAnchor::PlusMinus:
        return addDays(*reached, days);
    case DynamicAnchor::FirstDay:
        return firstDayOfMonth(*reached);
    case DynamicAnchor::LastDay:
        return lastDayOfMonth(*reached);
    }
    return std::nullopt;
}

OptionalDate weekRule(const Date &base, int weeks, DynamicAnchor anchor, int days)
{
    if (anchor == DynamicAnchor::PlusMinus)
        return addDays(base, qint64(daysPerWeek) * weeks + days);
    return weekBoundary(base, weeks, anchor);
}

} // namespace

QString ResolveDynamicDate(const QString &base, int count, int unit, int anchor, int days)
{
    if (!isUnit(unit) || !isAnchor(anchor))
        return {};
    if (base.size() <= yearMonthLength) {
        const OptionalDate month = YMDToDate(base + QStringLiteral("01"));
        return month ? ymText(addMonths(*month, count)) : QString();
    }
    const OptionalDate date = YMDToDate(base);
    if (!date)
        return {};
    const auto rule = DynamicUnit(unit) == DynamicUnit::Month ? monthRule : weekRule;
    return ymdText(rule(*date, count, DynamicAnchor(anchor), days));
}

QString WeekBoundary(const QString &base, int weeks, int anchor)
{
    const OptionalDate date = YMDToDate(base);
    if (!date || !isAnchor(anchor) || DynamicAnchor(anchor) == DynamicAnchor::PlusMinus)
        return {};
    return ymdText(weekBoundary(*date, weeks, DynamicAnchor(anchor)));
}

} // namespace ravlinc
