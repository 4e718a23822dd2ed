// date ...: the display forms, parsing and arithmetic of dates as the windows use them.
// Numbers that are not numbers are usage errors; everything else is what the routine answers
// (an empty line for no date).
#include "AdminCommand.h"

#include "support/DateMath.h"
#include "support/DateText.h"
#include "support/YmdText.h"

#include <ravlinc/Variant.h>

using namespace ravlinc;
using admin::intArgument;

namespace {

QString formatDate(const QStringList &args)
{
    return FormatDateByType(intArgument(args[0], "TYPE"), args[1], YMDToDate(args[2]));
}

QString formatYearMonth(const QStringList &args)
{
    return FormatYearMonthByType(intArgument(args[0], "TYPE"), args[1], YMDToDate(args[2]));
}

QString parseDate(const QStringList &args)
{
    return ymdText(ParseDateByType(args[0], intArgument(args[1], "TYPE"), args[2]));
}

QString addToDate(const QStringList &args)
{
    return AddToYMD(Variant(args[0]), args[1], intArgument(args[2], "COUNT"));
}

QString isValidDate(const QStringList &args)
{
    return IsValidYMD(args[0]) ? QStringLiteral("true") : QStringLiteral("false");
}

QString daysInMonth(const QStringList &args)
{
    return QString::number(DaysInMonth(intArgument(args[0], "YEAR"), intArgument(args[1], "MONTH")));
}

const admin::AdminCommandRegistration registration{
    {{"date", "format"}, "TYPE SEP YYYYMMDD", "a date in display form (types 1..5)", 3, 3, formatDate},
    {{"date", "format-ym"}, "TYPE SEP YYYYMMDD", "the year-month of a date in display form", 3, 3, formatYearMonth},
    {{"date", "parse"}, "TEXT TYPE SEP", "a display date as YYYYMMDD (empty: no date)", 3, 3, parseDate},
    {{"date", "add"}, "YYYYMMDD UNIT COUNT", "a date moved by COUNT years, months or days (Y, M, D)", 3, 3, addToDate},
    {{"date", "valid"}, "TEXT", "whether TEXT is empty or a valid YYYYMMDD date", 1, 1, isValidDate},
    {{"date", "days"}, "YEAR MONTH", "the number of days of a month (0 for no month)", 2, 2, daysInMonth},
};

} // namespace
