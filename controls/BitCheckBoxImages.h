#pragma once
// The pictures a bit check box shows when it was given none: the module's bitmap resources
// "CHECKED", "UNCHECKED" and "GRAYED", 19 by 14, transparent where the bottom-left pixel's
// colour is.

#include <QImage>

namespace ravlinc {

class BitCheckBoxImages {
public:
    static QImage forState(Qt::CheckState state);
    static QImage named(const QString &resourceName);  // null for an unknown name
};

} // namespace ravlinc
