/*
 * One layout per date type, indexed by type - 1.
 */
#include "DateTypeLayout.h"

namespace ravlinc {

namespace {

using enum DatePart;

constexpr std::array<DateTypeLayout, 5> dateTypeLayouts{{
    {{Year, Month, Day}, 0, 4},
    {{Month, Day, Year}, 0, 4},
    {{Day, Month, Year}, 0, 4},
    {{Year, Month, Day}, 1911, 2},
    {{Year, Month, Day}, 1911, 3},
}};

} // namespace

const DateTypeLayout *dateTypeLayout(int type)
{
    // Types outside 1..5 get null, which callers treat as no date.
    return type >= 1 && type <= int(dateTypeLayouts.size()) ? &dateTypeLayouts[type - 1] : nullptr;
}

} // namespace ravlinc
