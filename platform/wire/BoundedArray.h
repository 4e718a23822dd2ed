#pragma once
// Building an array of any number of dimensions from its bounds and its items in storage
// order (the first index varies fastest), as both the CBOR and the JSON forms carry it.

#include <ravlinc/Variant.h>

namespace ravlinc::wire {

// Raises VariantError when the bounds call for another number of items than given; the
// check comes before anything is allocated for the bounds.
Variant boundedArray(const QVector<ArrayBound> &bounds, const QVector<Variant> &items);

} // namespace ravlinc::wire
