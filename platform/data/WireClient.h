#pragma once
// A blocking client of the wire protocol (docs/protocol.md): connect, name the server class,
// then one call at a time. Every wait is bounded by a time-out.

#include "WireErrors.h"

#include "platform/wire/Frame.h"
#include "platform/wire/Message.h"

#include <QString>

#include <memory>

class QTcpSocket;

namespace ravlinc {

class WireClient {
public:
    WireClient();
    ~WireClient();
    WireClient(const WireClient &) = delete;
    WireClient &operator=(const WireClient &) = delete;

    // Connects and opens the server class. Raises ConnectionError or RemoteError.
    void connectTo(const QString &host, quint16 port, const QString &className, int timeoutMs);
    void disconnect();
    bool isConnected() const;

    void setCallTimeout(int ms) { m_callTimeoutMs = ms; }
    int callTimeout() const { return m_callTimeoutMs; }

    Variant call(const QString &method, const VariantList &args);
    // A provider's data packet (DataPacket.h).
    Variant rows(const QString &provider);

private:
    wire::Message exchange(const wire::Message &request, int timeoutMs);
    wire::Message readAnswer(int timeoutMs);
    void send(const wire::Message &message, int timeoutMs);
    [[noreturn]] void lose(const QString &reason);

    std::unique_ptr<QTcpSocket> m_socket;
    wire::FrameDecoder m_decoder;
    qint64 m_nextId = 1;
    int m_callTimeoutMs = 30000;
};

} // namespace ravlinc
