/*
 * Checks the date commands of ravlinc-admin (format, format-ym, parse, add, valid and days) alone
 * and in a batch, along with their usage errors and how a batch treats a failing line.
 */
#include "AdminRun.h"

namespace {

// Each command alone and then all of them in one batch, with the same results.
const AdminCase dateCases[] = {
    {{"date", "format", "4", "/", "20240315"}, "113/03/15"},
    {{"date", "format", "1", "", "20240315"}, "20240315"},
    {{"date", "format", "2", "-", "20240315"}, "03-15-2024"},
    {{"date", "format", "6", "/", "20240315"}, ""},
    {{"date", "format", "1", "/", "2024031"}, ""},
    {{"date", "format-ym", "3", ".", "20240315"}, "03.2024"},
    {{"date", "parse", "2024/2/30", "1", "/"}, "20240301"},
    {{"date", "parse", "15.03.2024", "3", "."}, "20240315"},
    {{"date", "parse", "2024/13/1", "1", "/"}, ""},
    {{"date", "add", "20240229", "Y", "1"}, "20240229"},
    {{"date", "add", "20240131", "m", "1"}, "20240229"},
    {{"date", "add", "20240115", "M", "-1"}, "20231215"},
    {{"date", "add", "99991231", "D", "1"}, ""},
    {{"date", "add", "20240315", "W", "1"}, ""},
    {{"date", "valid", "17530101"}, "true"},
    {{"date", "valid", ""}, "true"},
    {{"date", "valid", "2024021"}, "false"},
    {{"date", "valid", "20230229"}, "false"},
    {{"date", "days", "2024", "2"}, "29"},
    {{"date", "days", "2023", "13"}, "0"},
};

} // namespace

// From the cases: parse rolls 30 February 2024 over to 1 March but rejects month 13. Adding a
// month to 31 January clamps to 29 February. A step past 31 December 9999, or the unknown unit W,
// prints an empty line.
TEST(DateCommands, AnswerAloneAndInBatch)
{
    expectAnswers(dateCases);
}

TEST(DateCommands, UsageErrorsExitWith2)
{
    // A count too large for the command, or one with a fraction, is a usage error, unlike an
    // unreachable result, which prints an empty line.
    const QStringList cases[] = {
        {"date", "format", "x", "/", "20240315"},
        {"date", "format", "1", "/"},
        {"date", "add", "20240315", "D", "99999999999"},
        {"date", "add", "20240315", "D", "1.5"},
        {"date", "days", "2024"},
        {"date", "valid", "20240315", "extra"},
    };
    expectUsageErrors(cases);
}

TEST(DateCommands, BatchReportsAFailingLineAndGoesOn)
{
    // In a batch a bad line prints an error line in its place, and later lines still run.
    EXPECT_EQ(runBatch({"date\tadd\t20240315\tD\tx", "date\tdays\t2024\t4"}),
              QStringList({"error: COUNT must be a whole number, not \"x\"", "30"}));
}
