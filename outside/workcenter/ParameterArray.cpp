/*
 * Reads item i of a one-dimensional array counted from the array's own lower bound.
 */
#include "ParameterArray.h"

#include "ValueText.h"

namespace ravlinc::workcenter {

Variant parameterItem(const Variant &parameters, int index)
{
    if (!parameters.isArray() || parameters.dimensions() != 1)
        return {};
    // With low 1, index 0 reads item 1; a position past high gives an empty Variant.
    const int at = parameters.low() + index;
    return at <= parameters.high() ? parameters.at(at) : Variant();
}

QString parameterText(const Variant &parameters, int index)
{
    return textOf(parameterItem(parameters, index)).trimmed();
}

} // namespace ravlinc::workcenter
