#include "WorkCenterFactory.h"

#include "WorkCenterManager.h"

#include "platform/system/ClassRegistry.h"

namespace ravlinc::workcenter {

AutomationPtr createWorkCenter()
{
    return std::make_shared<WorkCenterManager>(HostSettings::fromEnvironment());
}

void registerWorkCenterFactory()
{
    ClassRegistry::registerFactory(QLatin1String(kManagerClassName), createWorkCenter);
}

} // namespace ravlinc::workcenter
