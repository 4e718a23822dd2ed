/*
 * Implements a CBOR writer that appends to a QByteArray grown ahead of need, keeping cursor and
 * end pointers into it. Heads take their shortest form, numbers are always eight-byte doubles, and
 * text takes an ASCII fast path before falling back to UTF-8. take trims the buffer to what was
 * written and hands it over. Containers are only heads, so the caller must write exactly the count
 * it announced.
 */
#include "CborOutput.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

namespace ravlinc::wire {

namespace {

constexpr char kFalse = char(0xf4);
constexpr char kTrue = char(0xf5);
constexpr char kNull = char(0xf6);
constexpr char kUndefined = char(0xf7);
constexpr quint8 kDouble = 0xfb;

// Argument sizes of a head: the additional-information value that announces each.
constexpr quint8 kOneByte = 24;
constexpr quint8 kTwoBytes = 25;
constexpr quint8 kFourBytes = 26;
constexpr quint8 kEightBytes = 27;

bool isAscii(QLatin1StringView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; });
}

} // namespace

CborOutput::CborOutput(qsizetype prefixBytes)
{
    // Space for at least kTypicalEncodedBytes is set up; the first prefixBytes bytes are stepped
    // over, so they stay in front of the encoded data in take's result.
    grow(std::max(prefixBytes, kTypicalEncodedBytes));
    m_cursor += prefixBytes;
}

void CborOutput::grow(qsizetype size)
{
    const qsizetype used = written();
    // The buffer at least doubles: 256 bytes with 250 used and 20 needed becomes max(512, 270) =
    // 512.
    m_bytes.resize(std::max(2 * m_bytes.size(), used + size));
    // The pointers are rebuilt because resize may move the data.
    m_cursor = m_bytes.data() + used;
    m_end = m_bytes.data() + m_bytes.size();
}

QByteArray CborOutput::take()
{
    // The buffer is cut to what was written and moved out, leaving the writer with null pointers
    // and an empty buffer.
    m_bytes.truncate(written());
    m_cursor = m_end = nullptr;
    return std::exchange(m_bytes, QByteArray());
}

void CborOutput::raw(const char *data, qsizetype size)
{
    if (size > 0)
        std::memcpy(room(size), data, size_t(size));
}

template <typename T>
void CborOutput::leadAndBigEndian(quint8 lead, T value)
{
    char *at = room(1 + sizeof(T));
    at[0] = char(lead);
    // The lead byte comes first, then the value big-endian.
    qToBigEndian(value, at + 1);
}

void CborOutput::head(Major major, quint64 argument)
{
    const quint8 type = quint8(major << 5);
    // The shortest form is chosen: 500 exceeds 0xff, so it becomes lead type | 25 followed by the
    // two bytes 0x01 0xF4.
    if (argument < kOneByte)
        *room(1) = char(type | argument);
    else if (argument <= 0xff)
        leadAndBigEndian(type | kOneByte, quint8(argument));
    else if (argument <= 0xffff)
        leadAndBigEndian(type | kTwoBytes, quint16(argument));
    else if (argument <= 0xffffffffu)
        leadAndBigEndian(type | kFourBytes, quint32(argument));
    else
        leadAndBigEndian(type | kEightBytes, argument);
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
    // Always eight bytes, even where a shorter float would hold the value.
    leadAndBigEndian(kDouble, std::bit_cast<quint64>(value));
}

void CborOutput::boolean(bool value)
{
    *room(1) = value ? kTrue : kFalse;
}

void CborOutput::null()
{
    *room(1) = kNull;
}

void CborOutput::undefined()
{
    *room(1) = kUndefined;
}

bool CborOutput::asciiText(const QString &value)
{
    // An ASCII text's UTF-16 units are its UTF-8 bytes: copied in one pass that also checks.
    const qsizetype start = written();
    // The head uses the UTF-16 length, which equals the UTF-8 length only for ASCII.
    head(Text, quint64(value.size()));
    char *out = room(value.size());
    for (const QChar c : value) {
        if (c.unicode() >= 0x80) {
            // On the first non-ASCII unit the cursor goes back to start, discarding the head and
            // any copied bytes, and text writes again in UTF-8.
            m_cursor = m_bytes.data() + start;
            return false;
        }
        *out++ = char(c.unicode());
    }
    return true;
}

void CborOutput::text(const QString &value)
{
    if (asciiText(value))
        return;
    // The UTF-8 length can differ from the UTF-16 count, so a new head is written.
    const QByteArray utf8 = value.toUtf8();
    head(Text, quint64(utf8.size()));
    raw(utf8.constData(), utf8.size());
}

void CborOutput::text(QLatin1StringView value)
{
    if (!isAscii(value)) {
        // Latin-1 above 0x7f is not UTF-8, so it is converted through QString.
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
    // For an array the count is the number of items; for a map it is the number of key–value
    // pairs.
    head(Array, count);
}

void CborOutput::startMap(quint64 count)
{
    head(Map, count);
}

} // namespace ravlinc::wire
