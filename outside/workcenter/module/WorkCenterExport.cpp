// The module file of "VantorWorkCenter.Manager", named by the registry key
// HKEY_CLASSES_ROOT\VantorWorkCenter.Manager\InprocServer32.
#include "outside/workcenter/WorkCenterManager.h"

#include "platform/system/ClassRegistry.h"

using namespace ravlinc;

extern "C" Q_DECL_EXPORT AutomationObject *RavlincCreateObject(const char *classNameUtf8)
{
    if (QString::fromUtf8(classNameUtf8).compare(QLatin1String(workcenter::kManagerClassName), Qt::CaseInsensitive) != 0)
        return nullptr;
    return new workcenter::WorkCenterManager(workcenter::HostSettings::fromEnvironment());
}
