#pragma once
// Moving the dated conditions of a periodic job to one run date.

#include <ravlinc/Variant.h>

#include <QString>

namespace ravlinc {

struct DynamicDatesResult {
    Variant conditionValues;  // with every moving date replaced; only when ok()
    QString failure;          // why the dates could not be moved

    bool ok() const { return failure.isEmpty(); }
};

// `jobValues` holds the condition values at item 1, the schedule at item 2 and the dynamic date
// list (item 0 the number of entries, then the entries with their condition index) at item 3.
// `runDate` is "yyyymmdd". Range entries move only range values (item 0 the character 4) and
// leave list values alone. An entry that cannot be applied is a failure, so that the job is
// refused rather than sent with dates nobody chose.
DynamicDatesResult ApplyDynamicDates(const Variant &jobValues, const QString &runDate);

} // namespace ravlinc
