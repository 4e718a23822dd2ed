#include "BoundedArray.h"

namespace ravlinc::wire {

namespace {

bool matchesItemCount(const QVector<ArrayBound> &bounds, qsizetype itemCount)
{
    if (bounds.isEmpty())
        return false;
    qint64 expected = 1;
    for (const ArrayBound &b : bounds) {
        if (b.count < 0)
            return false;
        expected *= b.count;
        if (expected > itemCount)
            return false;
    }
    return expected == itemCount;
}

} // namespace

Variant boundedArray(const QVector<ArrayBound> &bounds, const QVector<Variant> &items)
{
    if (!matchesItemCount(bounds, items.size()))
        throw VariantError("an array's bounds call for another number of items than it holds");
    // The items come in storage order, so they are the array's storage as they are.
    Variant array = Variant::array(bounds);
    array.items() = items;
    return array;
}

} // namespace ravlinc::wire
