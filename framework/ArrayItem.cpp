/*
 * Guards item access on Variant arrays. Each reader and writer goes through exists or
 * isOneDimensional, so a wrong shape or an out-of-bounds index yields an empty value, false or -1.
 */
#include "framework/ArrayItem.h"

namespace ravlinc {

bool ArrayItem::isOneDimensional(const Variant &value)
{
    return value.isArray() && value.dimensions() == 1;
}

bool ArrayItem::exists(const Variant &array, int index)
{
    // Both bounds are inclusive: for bounds 1..3, index 3 exists and 4 does not.
    return isOneDimensional(array) && array.low() <= index && index <= array.high();
}

Variant ArrayItem::of(const Variant &array, int index)
{
    return exists(array, index) ? array.at(index) : Variant();
}

bool ArrayItem::store(Variant &array, int index, const Variant &value)
{
    if (!exists(array, index))
        return false;
    array.item(index) = value;
    return true;
}

int ArrayItem::highBound(const Variant &array)
{
    return isOneDimensional(array) ? array.high() : -1;
}

} // namespace ravlinc
