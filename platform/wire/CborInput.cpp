#include "CborInput.h"

#include "WireError.h"
#include "WireLimits.h"

#include <algorithm>
#include <limits>

namespace ravlinc::wire {

CborInput::CborInput(const QByteArray &bytes) : m_reader(bytes), m_size(bytes.size()) {}

void CborInput::fail(const QString &reason) const
{
    throw WireError(reason.toStdString());
}

void CborInput::checkStatus(const char *what)
{
    if (m_reader.lastError() != QCborError::NoError)
        fail(QStringLiteral("bad CBOR in %1: %2").arg(QLatin1String(what), m_reader.lastError().toString()));
}

QString CborInput::readText(const char *what)
{
    if (!m_reader.isString())
        fail(QStringLiteral("%1 must be a text string").arg(QLatin1String(what)));
    QString text;
    auto chunk = m_reader.readString();
    while (chunk.status == QCborStreamReader::Ok) {
        text += chunk.data;
        chunk = m_reader.readString();
    }
    if (chunk.status == QCborStreamReader::Error)
        checkStatus(what);
    return text;
}

QByteArray CborInput::readBytes(const char *what)
{
    if (!m_reader.isByteArray())
        fail(QStringLiteral("%1 must be a byte string").arg(QLatin1String(what)));
    QByteArray bytes;
    auto chunk = m_reader.readByteArray();
    while (chunk.status == QCborStreamReader::Ok) {
        bytes += chunk.data;
        chunk = m_reader.readByteArray();
    }
    if (chunk.status == QCborStreamReader::Error)
        checkStatus(what);
    return bytes;
}

qint64 CborInput::readInteger(const char *what)
{
    constexpr quint64 largest = quint64(std::numeric_limits<qint64>::max());
    qint64 value = 0;
    if (m_reader.isUnsignedInteger()) {
        const quint64 n = m_reader.toUnsignedInteger();
        if (n > largest)
            fail(QStringLiteral("%1 is too large").arg(QLatin1String(what)));
        value = qint64(n);
    } else if (m_reader.isNegativeInteger()) {
        const quint64 magnitude = quint64(m_reader.toNegativeInteger());  // 0 stands for 2^64
        if (magnitude == 0 || magnitude > largest + 1)
            fail(QStringLiteral("%1 is too small").arg(QLatin1String(what)));
        value = qint64(0 - magnitude);
    } else {
        fail(QStringLiteral("%1 must be an integer").arg(QLatin1String(what)));
    }
    m_reader.next();
    checkStatus(what);
    return value;
}

double CborInput::readNumber(const char *what)
{
    double value = 0;
    if (m_reader.isInteger())
        return double(readInteger(what));
    if (m_reader.isDouble())
        value = m_reader.toDouble();
    else if (m_reader.isFloat())
        value = m_reader.toFloat();
    else if (m_reader.isFloat16())
        value = m_reader.toFloat16();
    else
        fail(QStringLiteral("%1 must be a number").arg(QLatin1String(what)));
    m_reader.next();
    checkStatus(what);
    return value;
}

quint64 CborInput::readTag()
{
    const quint64 tag = quint64(m_reader.toTag());
    m_reader.next();
    checkStatus("a tag");
    return tag;
}

qsizetype CborInput::announcedCount() const
{
    const bool container = m_reader.isArray() || m_reader.isMap();
    if (!container || !m_reader.isLengthKnown())
        return 0;
    const qint64 bytesLeft = m_size - m_reader.currentOffset();
    return qsizetype(std::min<quint64>(m_reader.length(), quint64(std::max<qint64>(bytesLeft, 0))));
}

void CborInput::enter(bool isExpected, const char *what)
{
    if (!isExpected)
        fail(QStringLiteral("%1 has the wrong CBOR type").arg(QLatin1String(what)));
    if (++m_depth > kMaxNestingDepth)
        fail(QStringLiteral("nesting deeper than %1 levels").arg(kMaxNestingDepth));
    if (!m_reader.enterContainer())
        checkStatus(what);
}

void CborInput::enterArray(const char *what)
{
    enter(m_reader.isArray(), what);
}

void CborInput::enterMap(const char *what)
{
    enter(m_reader.isMap(), what);
}

void CborInput::leave()
{
    // Drop items the caller did not read, then close the container.
    while (m_reader.hasNext())
        skip();
    checkStatus("a container");
    m_reader.leaveContainer();
    checkStatus("a container");
    --m_depth;
}

void CborInput::skip()
{
    if (!m_reader.next(kMaxNestingDepth - m_depth))
        fail(QStringLiteral("a value could not be skipped: %1").arg(m_reader.lastError().toString()));
}

void CborInput::expectEnd()
{
    checkStatus("the document");
    if (m_reader.currentOffset() < m_size)
        fail(QStringLiteral("data after the end of the document"));
}

} // namespace ravlinc::wire
