// The module file of "ReportCounterS.dmReportCounter" for in-process use through the class
// registry (HKEY_CLASSES_ROOT\ReportCounterS.dmReportCounter\InprocServer32).
#include "outside/reportcounter/ReportCounterModule.h"
#include "outside/reportcounter/SharedDatabase.h"

#include "platform/system/ClassRegistry.h"

using namespace ravlinc;
using namespace ravlinc::reportcounter;

extern "C" Q_DECL_EXPORT AutomationObject *RavlincCreateObject(const char *classNameUtf8)
{
    if (QString::fromUtf8(classNameUtf8).compare(QLatin1String(kModuleClassName), Qt::CaseInsensitive) != 0)
        return nullptr;
    return new ReportCounterModule(sharedDefaultDatabase());
}
