/*
 * Registers TEdit's class entry directly under TCustomEdit's, adding no properties.
 */
#include "platform/widgets/Edit.h"

namespace ravlinc {

const ClassInfo &TEdit::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TEdit"), &TCustomEdit::staticClassInfo());
    return info;
}

} // namespace ravlinc
