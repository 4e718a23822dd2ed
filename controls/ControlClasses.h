#pragma once
// Makes the condition controls creatable by class name from window resources.

namespace ravlinc {

void registerControlClasses();

} // namespace ravlinc
