/*
 * Checks the convert and codepage commands of ravlinc-admin, alone and in one batch, and their
 * usage errors.
 */
#include "AdminRun.h"

TEST(ConvertCommands, TranslateAndShowCodePageBytes)
{
    // codepage encode prints the bytes in lowercase hex, and decode accepts either case. An
    // argument beginning with a dash is taken as text, giving 2d78.
    const AdminCase cases[] = {
        {{"convert", "gb2big5", "报表开启"}, "報表開啟"},
        {{"convert", "big52gb", "報表開啟"}, "报表开启"},
        {{"convert", "gb2big5", ""}, ""},
        {{"codepage", "encode", "936", "报表"}, "b1a8b1ed"},
        {{"codepage", "encode", "950", "報表"}, "b3f8aaed"},
        {{"codepage", "decode", "936", "B1A8b1ed"}, "报表"},
        {{"codepage", "encode", "437", "-x"}, "2d78"},
    };
    expectAnswers(cases);
}

TEST(ConvertCommands, RejectBadCodePagesAndHex)
{
    // An unknown code page, an odd number of digits, non-hex digits or a missing text each exit
    // with 2.
    const QStringList cases[] = {
        {"codepage", "encode", "12345", "x"},
        {"codepage", "decode", "936", "abc"},
        {"codepage", "decode", "936", "zz"},
        {"convert", "gb2big5"},
    };
    expectUsageErrors(cases);
}
