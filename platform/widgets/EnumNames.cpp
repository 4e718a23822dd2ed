/*
 * Collects an enumeration's key names in order of value, from 0 to last, so a list index equals
 * the value it names.
 */
#include "platform/widgets/EnumNames.h"

namespace ravlinc {

QStringList ordinalNames(const QMetaEnum &meta, int last)
{
    QStringList names;
    for (int value = 0; value <= last; ++value) {
        const char *key = meta.valueToKey(value);
        // A value without a key means the values have a gap; this stops debug builds.
        Q_ASSERT_X(key, "ordinalNames", "a published enumeration's values count up from 0");
        names << QString::fromLatin1(key);
    }
    return names;
}

} // namespace ravlinc
