#pragma once
// How each of the company's date types 1..5 writes a date: the order of its fields, and the
// year's offset and least number of digits (types 4 and 5 count years from 1912).

#include <array>

namespace ravlinc {

enum class DatePart { Year, Month, Day };

struct DateTypeLayout {
    std::array<DatePart, 3> order;  // the fields as written; a year-month leaves out the day
    int yearOffset;                 // written year = Gregorian year - offset
    int yearDigits;                 // at least this many digits
};

// The layout of a date type; null for a type outside 1..5.
const DateTypeLayout *dateTypeLayout(int type);

} // namespace ravlinc
