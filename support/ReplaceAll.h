#pragma once

#include <QString>

namespace ravlinc {

// Replaces every occurrence of `old` (case-sensitive) by `replacement`; nothing changes when the
// two are equal regardless of case or `old` is empty. While the text shrinks, it is searched
// again until no occurrence is left ("aaab", "ab" -> "b" gives "b"); otherwise one pass from
// left to right, so a replacement that contains `old` cannot make it run forever.
QString ReplaceAll(const QString &text, const QString &old, const QString &replacement, bool trim);

} // namespace ravlinc
