/*
 * Writes and reads dates in a company date type's field order, year offset and year width, using
 * DateTypeLayout. formatFields serves both the full date and the year-month form, leaving out the
 * day field only. ParseDateByType splits the text into three numbers, places them by the layout's
 * order and builds the date from its year and month, then adds the day so that it may roll over.
 */
#include "DateText.h"

#include "DateTypeLayout.h"
#include "FieldList.h"
#include "NumberText.h"

#include <QStringList>

#include <array>

namespace ravlinc {

using namespace std::chrono;

namespace {

using enum DatePart;

QString formatFields(int type, const QString &separator, const OptionalDate &date, bool withDay)
{
    const DateTypeLayout *layout = dateTypeLayout(type);
    if (!date || !layout)
        return {};
    const int writtenYear = int(date->year()) - layout->yearOffset;
    // Types 4 and 5 cannot write years up to 1911, whose written year would be 0 or below.
    if (writtenYear < 1)
        return {};
    const std::array<int, 3> values{writtenYear, int(unsigned(date->month())), int(unsigned(date->day()))};
    const std::array<int, 3> digits{layout->yearDigits, 2, 2};
    QStringList fields;
    for (DatePart part : layout->order)
        if (withDay || part != Day)
            fields << QString::number(values[size_t(part)]).rightJustified(digits[size_t(part)], u'0');
    // Only the first character of the separator is used; an empty separator joins the fields with
    // nothing between them.
    return fields.join(separator.left(1));
}

// A field that is not a number counts as -1, so that it fails the test for positive numbers.
int fieldNumber(const QString &field)
{
    return parseInteger(field).value_or(-1);
}

} // namespace

QString FormatDateByType(int type, const QString &separator, const OptionalDate &date)
{
    return formatFields(type, separator, date, true);
}

QString FormatYearMonthByType(int type, const QString &separator, const OptionalDate &date)
{
    return formatFields(type, separator, date, false);
}

OptionalDate ParseDateByType(const QString &text, int type, const QString &separator)
{
    const DateTypeLayout *layout = dateTypeLayout(type);
    QString rest = text.trimmed();
    if (!layout || rest.isEmpty())
        return std::nullopt;
    // Elements of a braced list are evaluated left to right, so the two SplitFirst calls take the
    // fields in the order written.
    const std::array<int, 3> numbers{fieldNumber(SplitFirst(rest, separator)),
                                     fieldNumber(SplitFirst(rest, separator)), fieldNumber(rest)};
    std::array<qint64, 3> parts{};  // by DatePart
    for (size_t i = 0; i < numbers.size(); ++i) {
        // Zero, negative and unreadable fields reject the whole text.
        if (numbers[i] <= 0)
            return std::nullopt;
        parts[size_t(layout->order[i])] = numbers[i];
    }
    const OptionalDate monthStart = makeDate(parts[size_t(Year)] + layout->yearOffset, parts[size_t(Month)], 1);
    if (!monthStart)
        return std::nullopt;
    // Adds day - 1 days to the first of the month, so day 31 in a 30-day month gives the first day
    // of the next month.
    return makeDate(sys_days{*monthStart} + days{parts[size_t(Day)] - 1});
}

} // namespace ravlinc
