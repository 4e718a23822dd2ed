// The module file of "VantorWorkCenter.Manager" and "InputDayC.Class1", named by the registry
// keys HKEY_CLASSES_ROOT\<class>\InprocServer32.
#include "outside/workcenter/WorkCenterFactory.h"

#include <QString>

using namespace ravlinc;

extern "C" Q_DECL_EXPORT AutomationObject *RavlincCreateObject(const char *classNameUtf8)
{
    return workcenter::newWorkCenterObject(QString::fromUtf8(classNameUtf8));
}
