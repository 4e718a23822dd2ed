/*
 * Decides per value type whether a panel's begin bound lies after its end bound, using a table of
 * comparers, and swaps the bounds when it does. Blank bounds are never compared. Numbers compare
 * by their digits, floats by value with unreadable text as 0, dates by day number through
 * DateBoundReader, and strings and times as plain text.
 */
#include "RangeOrder.h"

#include "DateBoundReader.h"
#include "IntegerText.h"

#include <functional>

namespace ravlinc {

namespace {

using Comparer = std::function<bool(const QString &begin, const QString &end, const RangeOrderSettings &)>;

bool textAfter(const QString &begin, const QString &end, const RangeOrderSettings &)
{
    return begin.compare(end) > 0;
}

bool numberAfter(const QString &begin, const QString &end, const RangeOrderSettings &)
{
    return IntegerText(begin).compare(IntegerText(end)) > 0;
}

double floatValue(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0;
}

bool floatAfter(const QString &begin, const QString &end, const RangeOrderSettings &)
{
    return floatValue(begin) > floatValue(end);
}

bool dateAfter(const QString &begin, const QString &end, const RangeOrderSettings &settings)
{
    // With automatic date swapping off, dates never count as out of order.
    if (!settings.autoChangeDateSite)
        return false;
    // Without a date layout the bounds compare as text.
    if (settings.dateType == dt_NoneCare)
        return textAfter(begin, end, settings);
    const DateBoundReader reader(settings.dateType, settings.dateSign);
    return reader.dayNumber(begin) > reader.dayNumber(end);
}

bool neverAfter(const QString &, const QString &, const RangeOrderSettings &)
{
    return false;
}

struct ValueTypeOrder {
    TValueType type;
    Comparer after;
};

// Types not listed here fall back to neverAfter in comparerOf, the same as vt_OtherMask.
const ValueTypeOrder Orders[] = {
    {vt_String, textAfter},
    {vt_Number, numberAfter},
    {vt_Date, dateAfter},
    {vt_Time, textAfter},
    {vt_Float, floatAfter},
    {vt_OtherMask, neverAfter},
};

Comparer comparerOf(TValueType type)
{
    for (const ValueTypeOrder &order : Orders)
        if (order.type == type)
            return order.after;
    return neverAfter;
}

} // namespace

RangeOrder::RangeOrder(RangeOrderSettings settings)
    : m_settings(std::move(settings))
{
}

// Nothing typed, the mask's empty picture, or the discard word: such a bound is not a value.
bool RangeOrder::isBlank(const QString &bound) const
{
    const QString text = bound.trimmed();
    // Both sides are trimmed, so a bound of spaces, or the empty mask picture with spaces around
    // it, still counts as blank.
    return text.isEmpty() || text == m_settings.emptyText.trimmed()
        || (m_settings.useDiscard && text == m_settings.discard.trimmed());
}

bool RangeOrder::beginAfterEnd(const QString &begin, const QString &end) const
{
    if (isBlank(begin) || isBlank(end))
        return false;
    return comparerOf(m_settings.valueType)(begin, end, m_settings);
}

RangeBounds RangeOrder::ordered(RangeBounds bounds) const
{
    // Trimming happens before the comparison, so the returned bounds are trimmed even when they
    // stay in place.
    if (!m_settings.editMask.startsWith(QLatin1Char('!')))
        bounds = {bounds.begin.trimmed(), bounds.end.trimmed()};
    if (beginAfterEnd(bounds.begin, bounds.end))
        std::swap(bounds.begin, bounds.end);
    return bounds;
}

} // namespace ravlinc
