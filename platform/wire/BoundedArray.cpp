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

void advance(QVector<int> &index, const QVector<ArrayBound> &bounds)
{
    for (int d = 0; d < bounds.size(); ++d) {
        if (++index[d] <= bounds[d].high())
            return;
        index[d] = bounds[d].low;
    }
}

} // namespace

Variant boundedArray(const QVector<ArrayBound> &bounds, const QVector<Variant> &items)
{
    if (!matchesItemCount(bounds, items.size()))
        throw VariantError("an array's bounds call for another number of items than it holds");
    Variant array = Variant::array(bounds);
    QVector<int> index;
    for (const ArrayBound &b : bounds)
        index.append(b.low);
    for (const Variant &item : items) {
        array.item(index) = item;
        advance(index, bounds);
    }
    return array;
}

} // namespace ravlinc::wire
