/*
 * Registers the TMirelCheckBox class name with the bit check box's class info as its parent.
 */
#include "controls/MirelCheckBox.h"

namespace ravlinc {

const ClassInfo &TMirelCheckBox::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TMirelCheckBox"), &TBitCheckBox::staticClassInfo());
    return info;
}

} // namespace ravlinc
