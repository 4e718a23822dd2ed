#include "DateBoundReader.h"

#include <QDate>
#include <QStringList>

namespace ravlinc {

namespace {

const QString FirstDay = QStringLiteral("01");

// Where year, month and day stand in a bound, and what is added to the year as typed.
struct DateOrder {
    TDateType type;
    int year, month, day;
    int yearOffset;
};

// The two years-from-1912 forms count 1912 as year 1.
const DateOrder Orders[] = {
    {dt_YYYYMMDD, 0, 1, 2, 0},
    {dt_MMDDYYYY, 2, 0, 1, 0},
    {dt_DDMMYYYY, 2, 1, 0, 0},
    {dt_YYMMDD, 0, 1, 2, 1911},
    {dt_YYYMMDD, 0, 1, 2, 1911},
};

const DateOrder *orderOf(TDateType type)
{
    for (const DateOrder &order : Orders)
        if (order.type == type)
            return &order;
    return nullptr;
}

} // namespace

DateBoundReader::DateBoundReader(TDateType dateType, QString dateSign)
    : m_dateType(dateType), m_sign(std::move(dateSign))
{
}

// A year and month alone stand for the first day of that month.
QString DateBoundReader::withDay(const QString &yearMonth) const
{
    switch (m_dateType) {
    case dt_MMDDYYYY:  // the day goes after the month
        return QString(yearMonth).insert(yearMonth.indexOf(m_sign), m_sign + FirstDay);
    case dt_DDMMYYYY:
        return FirstDay + m_sign + yearMonth;
    default:
        return yearMonth + m_sign + FirstDay;
    }
}

qint64 DateBoundReader::dayNumber(const QString &bound) const
{
    const DateOrder *order = orderOf(m_dateType);
    const QString text = bound.trimmed();
    if (!order || text.isEmpty() || m_sign.isEmpty())
        return 0;
    const qsizetype signs = text.count(m_sign);
    if (signs < 1 || signs > 2)
        return 0;
    const QStringList parts = (signs == 1 ? withDay(text) : text).split(m_sign);
    int numbers[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            return 0;
    }
    const int year = numbers[order->year] + order->yearOffset;
    const QDate date(year, numbers[order->month], numbers[order->day]);
    return date.isValid() && year >= 1 && year <= 9999 ? date.toJulianDay() : 0;
}

} // namespace ravlinc
