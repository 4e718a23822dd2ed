/*
 * Splits at the last colon, so a host that holds colons of its own keeps them.
 */
#include "HostPort.h"

namespace ravlinc::appserver {

std::optional<HostPort> HostPort::parse(const QString &text)
{
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    // -1 means no colon and 0 an empty host: both give nothing.
    if (colon <= 0)
        return std::nullopt;
    bool ok = false;
    const uint port = text.mid(colon + 1).toUInt(&ok);
    if (!ok || port > 65535)
        return std::nullopt;
    return HostPort{text.left(colon), quint16(port)};
}

} // namespace ravlinc::appserver
