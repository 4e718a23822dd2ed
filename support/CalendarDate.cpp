#include "CalendarDate.h"

#include <cmath>

namespace ravlinc {

using namespace std::chrono;

namespace {

constexpr int firstYear = 1;
constexpr int lastYear = 9999;

// The day the platform's date values count from.
constexpr sys_days platformEpoch = sys_days{year{1899} / December / 30};

} // namespace

OptionalDate makeDate(sys_days day)
{
    if (day < sys_days{year{firstYear} / January / 1} || day > sys_days{year{lastYear} / December / 31})
        return std::nullopt;
    return Date{day};
}

OptionalDate makeDate(qint64 y, qint64 m, qint64 d)
{
    if (y < firstYear || y > lastYear || m < 1 || m > 12 || d < 1 || d > 31)
        return std::nullopt;
    const Date date{year{int(y)}, month{unsigned(m)}, day{unsigned(d)}};
    return date.ok() ? OptionalDate{date} : std::nullopt;
}

int weekdayIndex(const Date &date)
{
    return int(weekday{sys_days{date}}.c_encoding());
}

OptionalDate dateFromValue(double value)
{
    // Beyond this many days from the epoch no value can be a date of years 1..9999.
    constexpr double dayLimit = 4.0e6;
    if (!std::isfinite(value) || std::fabs(value) > dayLimit)
        return std::nullopt;
    // The fraction is the time of day, also for values before the epoch.
    const auto wholeDays = qint64(std::trunc(value));
    if (wholeDays == 0)
        return std::nullopt;
    return makeDate(platformEpoch + days{wholeDays});
}

double dateValue(const Date &date)
{
    return double((sys_days{date} - platformEpoch).count());
}

} // namespace ravlinc
