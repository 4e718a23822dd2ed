/*
 * Returns the middle of a sorted copy; for an even count, such as four values, it is the upper of
 * the two middle ones (index 2).
 */
#include "Benchmark.h"

#include <algorithm>

namespace ravlinc::bench {

double medianOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace ravlinc::bench
