/*
 * Picks the UTF-8 text for a language, with the simplified text for Simplified and for any value
 * outside the switch.
 */
#include "LocalText.h"

namespace ravlinc::workcenter {

QString LocalText::in(HostLanguage language) const
{
    switch (language) {
    case HostLanguage::Traditional:
        return QString::fromUtf8(traditional);
    case HostLanguage::English:
        return QString::fromUtf8(english);
    case HostLanguage::Simplified:
        break;
    }
    return QString::fromUtf8(simplified);
}

} // namespace ravlinc::workcenter
