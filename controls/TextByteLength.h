#pragma once
// The length of a text in bytes of a double-byte interface code page: one byte for ASCII,
// two for anything else. Column widths are measured in these bytes.

#include <QString>

namespace ravlinc {

int textByteLength(const QString &text);

} // namespace ravlinc
