#pragma once
// A client that writes any bytes it likes and reads answer frames, for the hostile-input tests.

#include "platform/wire/Frame.h"
#include "platform/wire/Message.h"

#include <QTcpSocket>

#include <optional>

namespace ravlinc::testing {

class RawWire {
public:
    bool connectTo(quint16 port);
    void sendBytes(const QByteArray &bytes);
    void send(const wire::Message &message);
    // The next answer, or nothing when the server closed the connection or did not answer in time.
    std::optional<wire::Message> answer(int timeoutMs = 10000);
    // True when the server closed the connection.
    bool closedByServer(int timeoutMs = 10000);

private:
    QTcpSocket m_socket;
    wire::FrameDecoder m_decoder;
};

} // namespace ravlinc::testing
