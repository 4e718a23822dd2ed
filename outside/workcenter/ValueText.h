#pragma once
// The text of a value the windows pass. Keys arrive converted to the database code page, so a
// byte text is decoded through its own code page rather than read as ASCII.

#include <ravlinc/Variant.h>

namespace ravlinc::workcenter {

QString textOf(const Variant &value);

} // namespace ravlinc::workcenter
