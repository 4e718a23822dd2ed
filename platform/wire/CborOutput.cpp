#include "CborOutput.h"

#include <QtEndian>

#include <algorithm>
#include <bit>

namespace ravlinc::wire {

namespace {

constexpr quint8 kFalse = 0xf4;
constexpr quint8 kTrue = 0xf5;
constexpr quint8 kNull = 0xf6;
constexpr quint8 kUndefined = 0xf7;
constexpr quint8 kDouble = 0xfb;

// Argument sizes of a head: the additional-information value that announces each.
constexpr quint8 kOneByte = 24;
constexpr quint8 kTwoBytes = 25;
constexpr quint8 kFourBytes = 26;
constexpr quint8 kEightBytes = 27;

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool isAscii(QLatin1StringView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; });
}

template <typename T>
void appendBigEndian(QByteArray &bytes, quint8 lead, T value)
{
    char buffer[1 + sizeof(T)];
    buffer[0] = char(lead);
    qToBigEndian(value, buffer + 1);
    bytes.append(buffer, sizeof buffer);
}

} // namespace

void CborOutput::head(Major major, quint64 argument)
{
    const quint8 type = quint8(major << 5);
    if (argument < kOneByte)
        m_bytes.append(char(type | argument));
    else if (argument <= 0xff)
        appendBigEndian(m_bytes, type | kOneByte, quint8(argument));
    else if (argument <= 0xffff)
        appendBigEndian(m_bytes, type | kTwoBytes, quint16(argument));
    else if (argument <= 0xffffffffu)
        appendBigEndian(m_bytes, type | kFourBytes, quint32(argument));
    else
        appendBigEndian(m_bytes, type | kEightBytes, argument);
}

void CborOutput::integer(qint64 value)
{
    // A negative n is written as -1 - n, which cannot overflow in unsigned arithmetic.
    if (value >= 0)
        head(Unsigned, quint64(value));
    else
        head(Negative, ~quint64(value));
}

void CborOutput::number(double value)
{
    appendBigEndian(m_bytes, kDouble, std::bit_cast<quint64>(value));
}

void CborOutput::boolean(bool value)
{
    m_bytes.append(char(value ? kTrue : kFalse));
}

void CborOutput::null()
{
    m_bytes.append(char(kNull));
}

void CborOutput::undefined()
{
    m_bytes.append(char(kUndefined));
}

void CborOutput::text(const QString &value)
{
    // Most texts on the wire are ASCII: their UTF-16 units are their UTF-8 bytes.
    if (isAscii(value)) {
        head(Text, quint64(value.size()));
        const qsizetype start = m_bytes.size();
        m_bytes.resize(start + value.size());
        char *out = m_bytes.data() + start;
        for (const QChar c : value)
            *out++ = char(c.unicode());
        return;
    }
    const QByteArray utf8 = value.toUtf8();
    head(Text, quint64(utf8.size()));
    raw(utf8.constData(), utf8.size());
}

void CborOutput::text(QLatin1StringView value)
{
    if (!isAscii(value)) {
        text(QString(value));
        return;
    }
    head(Text, quint64(value.size()));
    raw(value.data(), value.size());
}

void CborOutput::bytes(const QByteArray &value)
{
    head(Bytes, quint64(value.size()));
    raw(value.constData(), value.size());
}

void CborOutput::tag(quint64 tag)
{
    head(Tag, tag);
}

void CborOutput::startArray(quint64 count)
{
    head(Array, count);
}

void CborOutput::startMap(quint64 count)
{
    head(Map, count);
}

} // namespace ravlinc::wire
