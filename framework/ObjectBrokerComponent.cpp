/*
 * Registers the class under the resource name "TSimpleObjectBroker", derived from TComponent's
 * class info.
 */
#include "framework/ObjectBrokerComponent.h"

namespace ravlinc {

const ClassInfo &ObjectBrokerComponent::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TSimpleObjectBroker"), &TComponent::staticClassInfo());
    return info;
}

} // namespace ravlinc
