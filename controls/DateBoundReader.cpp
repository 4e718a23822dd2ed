#include "DateBoundReader.h"

#include "support/DateText.h"

#include <QDate>
#include <QStringList>

namespace ravlinc {

namespace {

const QString FirstDay = QStringLiteral("01");

// The same numbers in the same places: the date read is the date typed, not a rolled-over one.
bool sameFields(const QStringList &typed, const QStringList &written)
{
    if (typed.size() != written.size())
        return false;
    for (qsizetype i = 0; i < typed.size(); ++i)
        if (typed.at(i).toInt() != written.at(i).toInt())
            return false;
    return true;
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
    const QString text = bound.trimmed();
    if (text.isEmpty() || m_sign.isEmpty())
        return 0;
    const qsizetype signs = text.count(m_sign);
    if (signs < 1 || signs > 2)
        return 0;
    QStringList parts = (signs == 1 ? withDay(text) : text).split(m_sign);
    for (QString &part : parts)
        part = part.trimmed();
    // The panel's date types are the display date types 1..5 in the same order.
    const int type = int(m_dateType);
    const OptionalDate date = ParseDateByType(parts.join(m_sign), type, m_sign);
    if (!date || !sameFields(parts, FormatDateByType(type, m_sign, date).split(m_sign.left(1))))
        return 0;
    return QDate(int(date->year()), int(unsigned(date->month())), int(unsigned(date->day()))).toJulianDay();
}

} // namespace ravlinc
