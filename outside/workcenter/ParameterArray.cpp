#include "ParameterArray.h"

namespace ravlinc::workcenter {

Variant parameterItem(const Variant &parameters, int index)
{
    if (!parameters.isArray() || parameters.dimensions() != 1)
        return {};
    const int at = parameters.low() + index;
    return at <= parameters.high() ? parameters.at(at) : Variant();
}

QString parameterText(const Variant &parameters, int index)
{
    return parameterItem(parameters, index).toString().trimmed();
}

} // namespace ravlinc::workcenter
