#pragma once
// A listening or calling address as ravlinc-appserver's commands take it.

#include <QString>

#include <optional>

namespace ravlinc::appserver {

// "HOST:PORT"; nothing for anything else.
struct HostPort {
    QString host;
    quint16 port = 0;
    static std::optional<HostPort> parse(const QString &text);
};

} // namespace ravlinc::appserver
