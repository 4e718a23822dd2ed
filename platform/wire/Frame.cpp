#include "Frame.h"

#include "WireError.h"
#include "WireLimits.h"

#include <QtEndian>

namespace ravlinc::wire {

namespace {
constexpr qsizetype kLengthBytes = 4;
}

QByteArray frame(const QByteArray &payload)
{
    if (payload.size() > kMaxFrameBytes)
        throw WireError("message larger than a frame may be");
    QByteArray bytes(kLengthBytes, Qt::Uninitialized);
    qToBigEndian(quint32(payload.size()), bytes.data());
    return bytes + payload;
}

FrameDecoder::FrameDecoder(qint64 maxPayload) : m_maxPayload(maxPayload) {}

FrameDecoder::FrameDecoder() : FrameDecoder(kMaxFrameBytes) {}

void FrameDecoder::append(const QByteArray &bytes)
{
    // Drop what was handed out before the buffer grows again.
    if (m_offset > 0) {
        m_buffer.remove(0, m_offset);
        m_offset = 0;
    }
    m_buffer.append(bytes);
}

std::optional<QByteArray> FrameDecoder::next()
{
    if (buffered() < kLengthBytes)
        return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(m_buffer.constData() + m_offset);
    if (qint64(length) > m_maxPayload)
        throw WireError(QStringLiteral("a frame of %1 bytes exceeds the limit of %2").arg(length).arg(m_maxPayload).toStdString());
    if (buffered() < kLengthBytes + qsizetype(length))
        return std::nullopt;
    QByteArray payload = m_buffer.mid(m_offset + kLengthBytes, length);
    m_offset += kLengthBytes + length;
    return payload;
}

} // namespace ravlinc::wire
