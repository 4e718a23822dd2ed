/*
 * Registers TXqGroupButton under TXqRadioButton's class info, with no properties of its own.
 */
#include "controls/XqGroupButton.h"

namespace ravlinc {

const ClassInfo &TXqGroupButton::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TXqGroupButton"), &TXqRadioButton::staticClassInfo());
    return info;
}

} // namespace ravlinc
