/*
 * Registers TPersistent's class info with TObject as its parent and no published properties.
 */
#include "platform/widgets/Persistent.h"

namespace ravlinc {

const ClassInfo &TPersistent::staticClassInfo()
{
    static const ClassInfo object(QStringLiteral("TObject"), nullptr);
    static const ClassInfo info(QStringLiteral("TPersistent"), &object);
    return info;
}

} // namespace ravlinc
