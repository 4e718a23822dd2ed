#pragma once
// Makes the condition controls creatable by class name from window resources.
//
// Every program and module that links the controls has them registered before main runs (the
// library's link option keeps the registering object in the link), so windows built from
// resources find them without a call. A class the running edition does not have creates nothing,
// and the resource reader reports it as unknown.

namespace ravlinc {

// Registers the classes again; harmless, for code that replaced the registrations.
void registerControlClasses();

} // namespace ravlinc
