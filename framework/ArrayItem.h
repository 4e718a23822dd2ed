#pragma once
// Items of one-dimensional arrays that outside parties hand over: a value of another shape, or
// an index outside the bounds, reads as nothing given instead of raising.

#include <ravlinc/Variant.h>

namespace ravlinc {

class ArrayItem {
public:
    static bool isOneDimensional(const Variant &value);
    static bool exists(const Variant &array, int index);
    // The item, or an empty value.
    static Variant of(const Variant &array, int index);
    // Writes the item; false, and nothing written, when it does not exist.
    static bool store(Variant &array, int index, const Variant &value);
    // The high bound, or -1 for anything that is no one-dimensional array.
    static int highBound(const Variant &array);
};

} // namespace ravlinc
