// Start-up of the 7.0 edition's module.

#include "editions/ModuleStartup.h"

static const bool started = ravlinc::startModule(ravlinc::Edition::v70());
