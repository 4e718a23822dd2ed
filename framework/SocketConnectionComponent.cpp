/*
 * Registers the resource class "TSocketConnection" with four properties, each pairing a resource
 * name with member getters and setters that forward to the wrapped connection.
 */
#include "framework/SocketConnectionComponent.h"

namespace ravlinc {

const ClassInfo &SocketConnectionComponent::staticClassInfo()
{
    // Built once, on the first call; SupportCallbacks reads back false whatever a resource sets,
    // because its setter ignores the value.
    static const ClassInfo info(
        QStringLiteral("TSocketConnection"), &TComponent::staticClassInfo(),
        {prop::string(QStringLiteral("Address"), &SocketConnectionComponent::Address,
                      &SocketConnectionComponent::SetAddress),
         prop::integer(QStringLiteral("Port"), &SocketConnectionComponent::Port, &SocketConnectionComponent::SetPort),
         prop::string(QStringLiteral("ServerName"), &SocketConnectionComponent::ServerName,
                      &SocketConnectionComponent::SetServerName),
         prop::boolean(QStringLiteral("SupportCallbacks"), &SocketConnectionComponent::SupportCallbacks,
                       &SocketConnectionComponent::SetSupportCallbacks)});
    return info;
}

} // namespace ravlinc
