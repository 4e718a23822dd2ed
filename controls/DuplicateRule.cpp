/*
 * Compares two captions under the rule's mode; cd_None and any value outside the enumeration never
 * match.
 */
#include "DuplicateRule.h"

namespace ravlinc {

bool DuplicateRule::sameCaption(const QString &a, const QString &b) const
{
    switch (m_mode) {
    case cd_CheckCase:
        return a == b;
    case cd_CaseInsensitive:
        return a.toUpper() == b.toUpper();
    case cd_None:
        break;
    }
    return false;
}

} // namespace ravlinc
