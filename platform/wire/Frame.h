#pragma once
// Frames on the byte stream: a 4-byte big-endian payload length, then the payload (one CBOR
// message). The decoder takes bytes as they arrive and hands out whole payloads.

#include <QByteArray>
#include <QIODevice>

#include <functional>
#include <limits>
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

    // Reads up to `size` bytes into `data`: how many it read, 0 when there is nothing now,
    // -1 when the stream has ended or failed.
    using Reader = std::function<qint64(char *data, qint64 size)>;

    void append(QByteArrayView bytes);
    // Appends all the device has to read now, straight into the buffer; false when the
    // device has ended or failed.
    bool readFrom(QIODevice &device);
    // The same from any reader, stopping once `room` bytes are buffered.
    bool readFrom(const Reader &read, qsizetype room = std::numeric_limits<qsizetype>::max());
    // The next whole payload, or nothing until more bytes arrive. Raises WireError when a
    // frame announces more than the limit; the stream cannot be trusted after that.
    std::optional<QByteArray> next();
    qsizetype buffered() const { return m_buffer.size() - m_offset; }
    // True when next() has a payload to hand out.
    bool hasWholeFrame() const;

private:
    // Drops what was handed out before the buffer grows again.
    void compact();

    qint64 m_maxPayload;
    QByteArray m_buffer;
    qsizetype m_offset = 0;
};

} // namespace ravlinc::wire
