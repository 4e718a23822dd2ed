#pragma once
// The order of version texts such as "7.2.0": piece by piece between the dots, numbers by their
// value (so 7.10.0 comes after 7.2.0, which plain text order would put the other way round),
// other pieces as text. A missing piece counts as 0.

#include <QString>

namespace ravlinc {

class VersionOrder {
public:
    // Negative when a comes before b, 0 when they are the same version, positive after.
    static int compare(const QString &a, const QString &b);
};

} // namespace ravlinc
