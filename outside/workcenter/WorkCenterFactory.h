#pragma once
// Making the host object and the date picker: in this process through the class registry, or
// from the module file's "RavlincCreateObject".

#include <ravlinc/Automation.h>

namespace ravlinc::workcenter {

// A host object configured from the environment (see HostSettings).
AutomationPtr createWorkCenter();
// A new object of one of the module's classes ("VantorWorkCenter.Manager", "InputDayC.Class1"),
// named without regard to case; nullptr for another class. The caller owns it.
AutomationObject *newWorkCenterObject(const QString &className);

// Registers both classes with the class registry of this process.
void registerWorkCenterFactory();

} // namespace ravlinc::workcenter
