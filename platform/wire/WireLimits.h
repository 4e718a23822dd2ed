#pragma once
// Bounds that keep one peer from exhausting the other's memory or stack.

#include <QtGlobal>

namespace ravlinc::wire {

inline constexpr qint64 kMaxFrameBytes = 16 * 1024 * 1024;
inline constexpr int kMaxNestingDepth = 64;
// Items (every value, key, array and tag) one message may hold: decoding costs time and memory
// per item, whatever its size. Room for a job with a list condition of 100,000 rows.
inline constexpr qint64 kMaxMessageItems = 500000;
// More dimensions than any caller builds; keeps the bound product small to check.
inline constexpr int kMaxArrayDimensions = 8;

} // namespace ravlinc::wire
