#pragma once
// The module's main start-up block, run once the units have registered themselves.

#include "support/Edition.h"

namespace ravlinc {

// Selects the module's edition. The report window class joins here once it exists.
inline bool startModule(const Edition &moduleEdition)
{
    setEdition(moduleEdition);
    return true;
}

} // namespace ravlinc
