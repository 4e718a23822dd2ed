/*
 * Checks RangeOrder, which swaps a begin and end text when the end holds the smaller value. It
 * reads values as RangeOrderSettings says: text, numbers of any length, floats, times, or dates of
 * a chosen form. Each case may adjust the default settings through setUp; cases without one run on
 * defaults, which compare trimmed text.
 */
#include "controls/RangeOrder.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ravlinc;

namespace {

struct Case {
    const char *what;
    std::function<void(RangeOrderSettings &)> setUp;
    QString begin, end;
    QString orderedBegin, orderedEnd;
};

// Sets the value type and the date type together, so a type given alone gets dt_NoneCare.
void setType(RangeOrderSettings &s, TValueType type, TDateType dateType = dt_NoneCare)
{
    s.valueType = type;
    s.dateType = dateType;
}

} // namespace

TEST(RangeOrder, OrdersEachValueTypeAsItsValuesCompare)
{
    // Traces: "abc" reads as 0, below 5, so it stays first; floats reorder without rewriting
    // either text; 2024/02/30 reads as no date and sorts earliest; an end equal to emptyText
    // counts as no value, so nothing swaps and only trimming applies; a discard value stops
    // ordering only when useDiscard is set.
    const Case cases[] = {
        {"string exchanged", {}, "2024/03/05", "2024/01/01", "2024/01/01", "2024/03/05"},
        {"string with empty end untouched", {}, "2024/01/01", "", "2024/01/01", ""},
        {"string trimmed", {}, " b ", "a\t", "a", "b"},
        {"string in order", {}, "A", "B", "A", "B"},
        {"mask with ! keeps blanks", [](auto &s) { s.editMask = "!999;0; "; }, "  9", " 10", "  9", " 10"},
        {"time", [](auto &s) { setType(s, vt_Time); }, "12:00", "09:30", "09:30", "12:00"},
        {"number", [](auto &s) { setType(s, vt_Number); }, "10", "9", "9", "10"},
        {"number not a number reads 0", [](auto &s) { setType(s, vt_Number); }, "abc", "5", "abc", "5"},
        {"number beyond 32 bits", [](auto &s) { setType(s, vt_Number); }, "12345678901", "9", "9", "12345678901"},
        {"number beyond 64 bits", [](auto &s) { setType(s, vt_Number); },
         "100000000000000000000", "99999999999999999999", "99999999999999999999", "100000000000000000000"},
        {"negative numbers", [](auto &s) { setType(s, vt_Number); }, "-5", "-10", "-10", "-5"},
        {"float keeps its text", [](auto &s) { setType(s, vt_Float); }, "1.5", "1.05", "1.05", "1.5"},
        {"float whole number", [](auto &s) { setType(s, vt_Float); }, "2", "1.5", "1.5", "2"},
        {"float in order", [](auto &s) { setType(s, vt_Float); }, "1.05", "1.5", "1.05", "1.5"},
        {"date as text", [](auto &s) { setType(s, vt_Date); }, "2024/03/05", "2024/01/01", "2024/01/01", "2024/03/05"},
        {"date year-month read as first day", [](auto &s) { setType(s, vt_Date, dt_MMDDYYYY); },
         "03/2024", "01/15/2024", "01/15/2024", "03/2024"},
        {"date from 1912", [](auto &s) { setType(s, vt_Date, dt_YYYMMDD); }, "113/01/05", "112/12/31", "112/12/31", "113/01/05"},
        {"date day-month-year", [](auto &s) { setType(s, vt_Date, dt_DDMMYYYY); }, "02/01/2024", "31/12/2023", "31/12/2023", "02/01/2024"},
        {"unreadable date is earliest", [](auto &s) { setType(s, vt_Date, dt_YYYYMMDD); }, "2024/01/01", "2024/02/30", "2024/02/30", "2024/01/01"},
        {"date ordering off", [](auto &s) { setType(s, vt_Date, dt_YYYYMMDD); s.autoChangeDateSite = false; },
         "2024/03/05", "2024/01/01", "2024/03/05", "2024/01/01"},
        {"empty mask picture is no value", [](auto &s) { setType(s, vt_Date); s.emptyText = "    /  /  "; },
         "2024/03/05", "    /  /  ", "2024/03/05", "/  /"},
        {"other mask never ordered", [](auto &s) { setType(s, vt_OtherMask); }, "B", "A", "B", "A"},
        {"discard stops ordering", [](auto &s) { s.useDiscard = true; s.discard = "*"; }, "z", " * ", "z", "*"},
        {"discard stops number ordering", [](auto &s) { setType(s, vt_Number); s.useDiscard = true; s.discard = "0"; },
         "5", "0", "5", "0"},
        {"discard unused without UseDiscard", [](auto &s) { s.discard = "A"; }, "B", "A", "A", "B"},
    };
    for (const Case &c : cases) {
        RangeOrderSettings settings;
        if (c.setUp)
            c.setUp(settings);
        // The whole pair is compared, so trimming of both bounds is checked along with their
        // order.
        const RangeBounds result = RangeOrder(settings).ordered({c.begin, c.end});
        EXPECT_EQ(result, (RangeBounds{c.orderedBegin, c.orderedEnd}))
            << c.what << ": " << result.begin.toStdString() << " ~ " << result.end.toStdString();
    }
}
