#pragma once
// A caption without its hotkey marks, for where it shows as plain text (a tooltip).

#include <QString>

namespace ravlinc {

class Hotkey {
public:
    // "保存(&S)" gives "保存", "&Open" gives "Open", "&&" gives "&".
    static QString stripped(const QString &caption);
};

} // namespace ravlinc
