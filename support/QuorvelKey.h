#pragma once
// The machine-wide registry key that names the client and server installations.

#include <QString>

namespace ravlinc {

inline QString QuorvelRegistryKey()
{
    return QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\XQT\\Quorvel");
}

} // namespace ravlinc
