/*
 * Compares a job array's high bound with its promised count, then scans items 1 to count for the
 * first empty one.
 */
#include "framework/JobArrayCheck.h"

namespace ravlinc {

std::optional<JobArrayWarning> checkJobArray(const Variant &items, int count, const QString &label)
{
    const int high = items.isArray() ? items.high() : -1;
    if (high != count)
        return JobArrayWarning{QStringLiteral("000002"), {label, QString::number(count), QString::number(high)}};
    for (int index = 1; index <= count; ++index)
        if (index < items.low() || items.at(index).isBlank())
            return JobArrayWarning{QStringLiteral("000003"), {label, QString::number(count), QString::number(index)}};
    return std::nullopt;
}

} // namespace ravlinc
