#pragma once
// Date-time values (days since 1899-12-30) as the sortable texts the tables keep.

#include <QString>

namespace ravlinc::reportcounter {

// "yyyy-MM-dd HH:mm:ss.zzz".
QString momentText(double days);
QString nowText();

} // namespace ravlinc::reportcounter
