#pragma once
// Frames on the byte stream: a 4-byte big-endian payload length, then the payload (one CBOR
// message). The decoder takes bytes as they arrive and hands out whole payloads.

#include <QByteArray>
#include <QIODevice>

#include <optional>

namespace ravlinc::wire {

inline constexpr qsizetype kFrameLengthBytes = 4;

QByteArray frame(const QByteArray &payload);
// Fills in the length of a frame whose payload follows its first kFrameLengthBytes bytes.
// Raises WireError when the payload is larger than a frame may be.
void writeFrameLength(QByteArray &frame);

class FrameDecoder {
public:
    explicit FrameDecoder(qint64 maxPayload);
    FrameDecoder();

    void append(QByteArrayView bytes);
    // Appends all the device has to read now, straight into the buffer; false when the
    // device has ended or failed.
    bool readFrom(QIODevice &device);
    // The next whole payload, or nothing until more bytes arrive. Raises WireError when a
    // frame announces more than the limit; the stream cannot be trusted after that.
    std::optional<QByteArray> next();
    qsizetype buffered() const { return m_buffer.size() - m_offset; }

private:
    // Drops what was handed out before the buffer grows again.
    void compact();

    qint64 m_maxPayload;
    QByteArray m_buffer;
    qsizetype m_offset = 0;
};

} // namespace ravlinc::wire
