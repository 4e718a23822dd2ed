#pragma once
// Making the host object: in this process through the class registry, or from the module
// file's "RavlincCreateObject".

#include <ravlinc/Automation.h>

namespace ravlinc::workcenter {

// A host object configured from the environment (see HostSettings).
AutomationPtr createWorkCenter();

// Registers "VantorWorkCenter.Manager" with the class registry of this process.
void registerWorkCenterFactory();

} // namespace ravlinc::workcenter
