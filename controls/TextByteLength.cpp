/*
 * Counts each UTF-16 unit as one byte below 0x80 and two otherwise, so "a中" gives 3.
 */
#include "TextByteLength.h"

namespace ravlinc {

int textByteLength(const QString &text)
{
    int bytes = 0;
    for (QChar c : text)
        bytes += c.unicode() < 0x80 || c.isLowSurrogate() ? 1 : 2;
    return bytes;
}

} // namespace ravlinc
