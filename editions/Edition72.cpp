// Start-up of the 7.2 edition's module.

#include "editions/ModuleStartup.h"

static const bool started = ravlinc::startModule(ravlinc::Edition::v72(), QStringLiteral("7.2"));
