#pragma once
// Reading the parameter arrays the windows pass: item i of an array with base 0, as text.
// A missing item, or a parameter that is no array, reads as the empty text.

#include <ravlinc/Variant.h>

namespace ravlinc::workcenter {

Variant parameterItem(const Variant &parameters, int index);
QString parameterText(const Variant &parameters, int index);

} // namespace ravlinc::workcenter
