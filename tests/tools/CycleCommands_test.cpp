/*
 * Checks two schedule commands of ravlinc-admin. cycle first-run gives the first date, on or after
 * a start date, that a daily, weekly or monthly cycle falls on. dyndate moves a date and, as the
 * cases show, can snap it to the start or end of a week or month and shift it by days. A result
 * that cannot be computed prints an empty line, while malformed arguments are usage errors.
 */
#include "AdminRun.h"

namespace {

// 13 March 2024 is a Wednesday; 15 March 2024 a Friday.
const AdminCase scheduleCases[] = {
    {{"cycle", "first-run", "20240313", "day", "3"}, "20240313"},
    {{"cycle", "first-run", "20240313", "week", "1", "5"}, "20240315"},
    {{"cycle", "first-run", "20240313", "week", "1", "1"}, "20240318"},
    {{"cycle", "first-run", "20240313", "week", "2", "5"}, "20240322"},
    {{"cycle", "first-run", "20240410", "month-day", "1", "31"}, "20240430"},
    {{"cycle", "first-run", "20240131", "month-day", "1", "15"}, "20240215"},
    {{"cycle", "first-run", "20240330", "month-weekday", "1", "4", "5"}, "20240426"},
    {{"cycle", "first-run", "20240301", "month-weekday", "1", "0", "1"}, "20240304"},
    {{"cycle", "first-run", "20240313", "hours", "1.5"}, ""},
    {{"cycle", "first-run", "20240313", "day", "0"}, ""},
    {{"cycle", "first-run", "20240313", "week", "1", "7"}, ""},
    {{"cycle", "first-run", "20240313", "month-day", "1", "32"}, ""},
    {{"cycle", "first-run", "20240313", "month-weekday", "1", "5", "1"}, ""},
    {{"cycle", "first-run", "20240230", "day", "1"}, ""},
    {{"dyndate", "20240315", "-1", "1", "1", "0"}, "20240201"},
    {{"dyndate", "20240315", "-1", "1", "2", "0"}, "20240229"},
    {{"dyndate", "20240315", "0", "0", "1", "0"}, "20240310"},
    {{"dyndate", "20240315", "0", "0", "2", "0"}, "20240316"},
    {{"dyndate", "20240315", "1", "0", "0", "-2"}, "20240320"},
    {{"dyndate", "20240331", "1", "1", "0", "0"}, "20240430"},
    {{"dyndate", "202403", "-1", "1", "0", "0"}, "202402"},
    {{"dyndate", "", "1", "1", "0", "0"}, ""},
    {{"dyndate", "20240315", "1", "1", "3", "0"}, "20240415"},  // an unknown anchor keeps the month reached
};

} // namespace

// Traces from the cases: weekday 1 is Monday, so from Wednesday 13 March the first Monday is the
// 18th. With an interval of 2 the Friday moves a week on, from the 15th to the 22nd. A month day
// of 31 in April is clamped to the 30th. dyndate from 15 March with 1 0 0 -2 goes a week on to the
// 22nd and then two days back to the 20th.
TEST(CycleCommands, AnswerAloneAndInBatch)
{
    expectAnswers(scheduleCases);
}

TEST(CycleCommands, UsageErrorsExitWith2)
{
    // Hours are read with a dot, so 1,5 is rejected here, while 1.5 parses and gives an empty
    // result. A missing weekday, an extra word, an unknown kind or a non-number is a usage error,
    // not an empty result.
    const QStringList cases[] = {
        {"cycle", "first-run", "20240313", "fortnight", "1"},
        {"cycle", "first-run", "20240313", "week", "1"},
        {"cycle", "first-run", "20240313", "day", "1", "2"},
        {"cycle", "first-run", "20240313", "day", "x"},
        {"cycle", "first-run", "20240313", "hours", "1,5"},
        {"cycle", "first-run", "20240313"},
        {"dyndate", "20240315", "1", "1", "0"},
        {"dyndate", "20240315", "-", "1", "0", "0"},
    };
    expectUsageErrors(cases);
}
