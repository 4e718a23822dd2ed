#pragma once
// The check a window runs on each array it collected for a job (condition texts, condition
// values, header) before anything is sent: the length it promised, and no empty item.

#include <ravlinc/Variant.h>

#include <QStringList>

#include <optional>

namespace ravlinc {

// The warning a failed check raises: type "W", its number and its arguments.
struct JobArrayWarning {
    QString number;
    QStringList arguments;
};

// High bound other than `count`: "000002" (label, count, high bound); otherwise the first of
// items 1..count that is empty or null: "000003" (label, count, its index). Nothing when sound.
std::optional<JobArrayWarning> checkJobArray(const Variant &items, int count, const QString &label);

} // namespace ravlinc
