/*
 * Builds the work-center objects from one table of class names and make functions. The same table
 * serves a lookup by name, which returns a raw object the caller owns, and registration with the
 * process's class registry, which wraps each new object in an AutomationPtr.
 */
#include "WorkCenterFactory.h"

#include "InputDayService.h"
#include "WorkCenterManager.h"

#include "platform/system/ClassRegistry.h"

namespace ravlinc::workcenter {

namespace {

AutomationObject *newManager()
{
    return new WorkCenterManager(HostSettings::fromEnvironment());
}

// The date picker speaks the host's language.
AutomationObject *newInputDay()
{
    return new InputDayService(HostSettings::fromEnvironment().language);
}

// The one list behind both newWorkCenterObject and registerWorkCenterFactory, so a class added
// here can be made both ways.
const struct {
    const char *className;
    AutomationObject *(*make)();
} kClasses[] = {
    {kManagerClassName, newManager},
    {kInputDayClassName, newInputDay},
};

} // namespace

AutomationPtr createWorkCenter()
{
    return AutomationPtr(newManager());
}

AutomationObject *newWorkCenterObject(const QString &className)
{
    // A linear search of the table; "vantorworkcenter.manager" matches the manager entry, and an
    // unknown name falls through to nullptr.
    for (const auto &entry : kClasses)
        if (className.compare(QLatin1String(entry.className), Qt::CaseInsensitive) == 0)
            return entry.make();
    return nullptr;
}

void registerWorkCenterFactory()
{
    for (const auto &entry : kClasses)
        ClassRegistry::registerFactory(QLatin1String(entry.className), [make = entry.make] { return AutomationPtr(make()); });
}

} // namespace ravlinc::workcenter
