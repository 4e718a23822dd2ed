#pragma once
// The CBOR tags of the wire format (documented in docs/protocol.md).

#include <QtGlobal>

namespace ravlinc::wire {

// Standard: epoch-based date-time, seconds as a number.
inline constexpr quint64 kTagEpochDateTime = 1;
// Standard: date-time as RFC 3339 text (accepted on input).
inline constexpr quint64 kTagTextDateTime = 0;
// Private: [code page, byte string] - a byte text in a Windows code page.
inline constexpr quint64 kTagCodePageText = 29281;
// Private: [[low, count] per dimension, items in storage order] - an array with bounds.
inline constexpr quint64 kTagBoundedArray = 29282;

// Days between 1899-12-30 (day 0 of a date-time value) and 1970-01-01.
inline constexpr double kUnixEpochDays = 25569.0;
inline constexpr double kSecondsPerDay = 86400.0;

} // namespace ravlinc::wire
