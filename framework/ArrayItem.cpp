#include "framework/ArrayItem.h"

namespace ravlinc {

bool ArrayItem::exists(const Variant &array, int index)
{
    return array.isArray() && array.dimensions() == 1 && array.low() <= index && index <= array.high();
}

Variant ArrayItem::of(const Variant &array, int index)
{
    return exists(array, index) ? array.at(index) : Variant();
}

int ArrayItem::highBound(const Variant &array)
{
    return array.isArray() && array.dimensions() == 1 ? array.high() : -1;
}

} // namespace ravlinc
