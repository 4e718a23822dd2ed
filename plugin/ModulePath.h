#pragma once

#include <QString>

namespace ravlinc {

// The full path of the module file this code was loaded from (the plug-in, or the program).
QString ownModulePath();

} // namespace ravlinc
