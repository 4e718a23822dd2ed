#include "YmdText.h"

#include "Edition.h"

#include <algorithm>

namespace ravlinc {

namespace {

constexpr int ymdLength = 8;

bool isAsciiDigits(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

int digitsAt(const QString &text, int from, int count)
{
    return QStringView(text).mid(from, count).toInt();
}

} // namespace

OptionalDate YMDToDate(const QString &text)
{
    if (text.size() != ymdLength || !isAsciiDigits(text))
        return std::nullopt;
    return makeDate(digitsAt(text, 0, 4), digitsAt(text, 4, 2), digitsAt(text, 6, 2));
}

bool IsValidYMD(const QString &text)
{
    if (text.isEmpty())
        return true;
    if (!YMDToDate(text))
        return false;
    return !edition().ymdRangeCheck || (text >= u"17530101" && text <= u"99991231");
}

QString ymdText(const OptionalDate &date)
{
    if (!date)
        return {};
    return QString::asprintf("%04d%02u%02u", int(date->year()), unsigned(date->month()), unsigned(date->day()));
}

QString ymText(const OptionalDate &date)
{
    return ymdText(date).left(6);
}

} // namespace ravlinc
