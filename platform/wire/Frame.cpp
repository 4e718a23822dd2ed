#include "Frame.h"

#include "WireError.h"
#include "WireLimits.h"

#include <QtEndian>

namespace ravlinc::wire {

QByteArray frame(const QByteArray &payload)
{
    QByteArray bytes(kFrameLengthBytes, Qt::Uninitialized);
    bytes += payload;
    writeFrameLength(bytes);
    return bytes;
}

void writeFrameLength(QByteArray &frame)
{
    const qsizetype payloadSize = frame.size() - kFrameLengthBytes;
    if (payloadSize > kMaxFrameBytes)
        throw WireError("message larger than a frame may be");
    qToBigEndian(quint32(payloadSize), frame.data());
}

FrameDecoder::FrameDecoder(qint64 maxPayload) : m_maxPayload(maxPayload) {}

FrameDecoder::FrameDecoder() : FrameDecoder(kMaxFrameBytes) {}

namespace {
// A buffer larger than this gives its memory back once the frame that needed it is out.
constexpr qsizetype kKeptCapacity = 256 * 1024;
}

void FrameDecoder::compact()
{
    if (m_offset > 0) {
        m_buffer.remove(0, m_offset);
        m_offset = 0;
    }
    if (m_buffer.capacity() > kKeptCapacity && m_buffer.size() < m_buffer.capacity() / 4)
        m_buffer.squeeze();
}

void FrameDecoder::append(QByteArrayView bytes)
{
    compact();
    m_buffer.append(bytes);
}

bool FrameDecoder::readFrom(QIODevice &device)
{
    // Until the device has no more to give: an unbuffered socket does not tell again of what
    // a read left behind.
    return readFrom([&device](char *data, qint64 size) { return device.read(data, size); });
}

bool FrameDecoder::readFrom(const Reader &read, qsizetype room)
{
    // Most messages fit one read.
    constexpr qsizetype kChunk = 16 * 1024;
    compact();
    while (m_buffer.size() < room) {
        const qsizetype before = m_buffer.size();
        m_buffer.resize(before + kChunk);
        const qint64 got = read(m_buffer.data() + before, kChunk);
        m_buffer.resize(before + qMax<qint64>(got, 0));
        if (got < kChunk)
            return got >= 0;
    }
    return true;
}

bool FrameDecoder::hasWholeFrame() const
{
    return buffered() >= kFrameLengthBytes
        && buffered() - kFrameLengthBytes >= qsizetype(qFromBigEndian<quint32>(m_buffer.constData() + m_offset));
}

std::optional<QByteArray> FrameDecoder::next()
{
    if (buffered() < kFrameLengthBytes)
        return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(m_buffer.constData() + m_offset);
    if (qint64(length) > m_maxPayload)
        throw WireError(QStringLiteral("a frame of %1 bytes exceeds the limit of %2").arg(length).arg(m_maxPayload).toStdString());
    if (buffered() < kFrameLengthBytes + qsizetype(length))
        return std::nullopt;
    QByteArray payload = m_buffer.mid(m_offset + kFrameLengthBytes, length);
    m_offset += kFrameLengthBytes + length;
    // Not kept until the next read: the peer may send nothing more for a long time.
    if (m_buffer.capacity() > kKeptCapacity && buffered() < m_buffer.capacity() / 4)
        compact();
    return payload;
}

} // namespace ravlinc::wire
