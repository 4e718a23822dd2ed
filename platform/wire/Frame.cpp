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

void FrameDecoder::compact()
{
    if (m_offset > 0) {
        m_buffer.remove(0, m_offset);
        m_offset = 0;
    }
}

void FrameDecoder::append(QByteArrayView bytes)
{
    compact();
    m_buffer.append(bytes);
}

bool FrameDecoder::readFrom(QIODevice &device)
{
    // Until the device has no more to give: an unbuffered socket does not tell again of what
    // a read left behind. Most messages fit one read.
    constexpr qsizetype kRoom = 16 * 1024;
    compact();
    for (;;) {
        const qsizetype before = m_buffer.size();
        m_buffer.resize(before + kRoom);
        const qint64 got = device.read(m_buffer.data() + before, kRoom);
        m_buffer.resize(before + qMax<qint64>(got, 0));
        if (got < kRoom)
            return got >= 0;
    }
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
    return payload;
}

} // namespace ravlinc::wire
