#pragma once
// Text keys of a profile that a reader keeps as they are, each perhaps limited to the editions
// with a given capability.

#include "Edition.h"
#include "platform/system/IniFile.h"

#include <QHash>
#include <QString>

namespace ravlinc {

struct ProfileTextKey {
    const char *section;
    const char *key;
    const char *defaultValue;
    bool Edition::*onlyWith = nullptr;  // the capability the key needs, if any
};

// TCP ports: a number outside this range is no port and gives the key's default.
constexpr int kLowestPort = 0;
constexpr int kHighestPort = 65535;

// Reads the keys of `table` that this edition has: key name -> value or default.
template <size_t N>
QHash<QString, QString> ReadProfileTexts(const IniFile &ini, const ProfileTextKey (&table)[N])
{
    QHash<QString, QString> texts;
    for (const ProfileTextKey &k : table)
        if (!k.onlyWith || edition().*k.onlyWith)
            texts.insert(QLatin1String(k.key),
                         ini.readString(QLatin1String(k.section), QLatin1String(k.key), QLatin1String(k.defaultValue)));
    return texts;
}

} // namespace ravlinc
