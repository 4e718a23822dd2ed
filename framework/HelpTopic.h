#pragma once
// The host's help topic of a report, built from its program code: a prefix by the code's 4th
// character ("A" 6, "M" 8, else 1), 3 for a "B" or 2 for an "R" program kind, the code's last
// two characters and "0000".

#include <QString>

namespace ravlinc {

class HelpTopic {
public:
    // Empty when the code has no help topic.
    static QString of(const QString &programCode);
    // The first three characters of the code, which the help call names along with the topic.
    static QString system(const QString &programCode) { return programCode.left(3); }
};

} // namespace ravlinc
