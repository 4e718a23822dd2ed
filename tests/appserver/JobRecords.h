#pragma once
// Job records as the windows build them, for the server tests.

#include <ravlinc/Variant.h>

namespace ravlinc::testing {

// A queue job of the report window: header of 14 items from 1, one condition.
// `notification` becomes header item 12 (a text in the 9.0 edition, an integer in the others).
Variant jobRecord(const QString &user = QStringLiteral("DS"), const Variant &notification = Variant(QString()),
                  const QString &tag = QStringLiteral("c1"));
// A periodic job: job kind "r", generation mode 2, with a schedule and date rules.
Variant periodicJobRecord();

} // namespace ravlinc::testing
