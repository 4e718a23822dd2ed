/*
 * Implements a pull reader over CBOR bytes. headAt decodes one head at a position; peek checks the
 * current container still has an item and caches that head; consume charges it to the item budget
 * and to the container's count. Each typed read peeks, checks the major type, consumes and then
 * reads any payload. Entered containers sit on a fixed stack of Levels: definite ones count down
 * the items left (a map counts keys and values), indefinite ones end at a break and count items
 * taken. leave skips whatever the caller left unread, and every error goes through fail as a
 * WireError.
 */
#include "CborInput.h"

#include "WireError.h"

#include <QStringDecoder>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace ravlinc::wire {

namespace {

// Additional information of a head: below this the argument is the value itself; up to
// kLastSizedInfo it announces 1, 2, 4 or 8 bytes of argument.
constexpr quint8 kFirstSizedInfo = 24;
// 24–27 announce 1, 2, 4 or 8 argument bytes.
constexpr quint8 kLastSizedInfo = 27;
// Major type 7: half, single and double precision numbers.
constexpr quint8 kHalfInfo = 25;
constexpr quint8 kFloatInfo = 26;
constexpr quint8 kDoubleInfo = 27;
// A one-byte simple value below this must have been written in the head itself.
constexpr quint64 kSmallestLongSimple = 32;
// The break byte that ends an indefinite container or chunked string.
constexpr char kBreak = char(0xff);

QString named(const char *format, const char *what)
{
    // The format's %1 is replaced by what.
    return QString::fromLatin1(format).arg(QLatin1String(what));
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

// IEEE 754 half precision, as RFC 8949 decodes it.
double halfToDouble(quint64 bits)
{
    // Five exponent bits and ten mantissa bits: 0x3c00 has exponent 15 and mantissa 0, giving
    // ldexp(1024, -10) = 1.0; exponent 0 is subnormal, mantissa × 2^-24.
    const int exponent = int(bits >> 10) & 0x1f;
    const int mantissa = int(bits) & 0x3ff;
    double value = 0;
    if (exponent == 0)
        value = std::ldexp(mantissa, -24);
    else if (exponent != 31)
        value = std::ldexp(mantissa + 1024, exponent - 25);
    else
        value = mantissa == 0 ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
    // The sign is applied last, so 0x8000 gives -0.0.
    return (bits & 0x8000) ? -value : value;
}

} // namespace

// m_data points into the member m_bytes, which is declared before it and so is initialised first.
CborInput::CborInput(const QByteArray &bytes, qint64 maxItems)
    : m_bytes(bytes), m_data(m_bytes.constData()), m_size(m_bytes.size()), m_maxItems(maxItems), m_itemsLeft(maxItems)
{
    // Level 0 expects exactly one item, the document itself.
    m_levels[0] = Level{1, false};
}

void CborInput::fail(const QString &reason) const
{
    throw WireError(reason.toStdString());
}

CborInput::Head CborInput::headAt(qsizetype pos, const char *what) const
{
    if (pos >= m_size)
        fail(named("the data ends before %1", what));
    const quint8 lead = quint8(m_data[pos]);
    Head head{Major(lead >> 5), quint8(lead & 0x1f), 0, 1};
    // Info below 24: the argument is the info and the head is one byte.
    if (head.info < kFirstSizedInfo) {
        head.argument = head.info;
        return head;
    }
    // Indefinite length suits strings, containers and the break (major 7); integers and tags are
    // refused.
    if (head.indefinite()) {
        if (head.major == Unsigned || head.major == Negative || head.major == Tagged)
            fail(named("bad CBOR in %1: a number or tag of indefinite length", what));
        return head;
    }
    // Infos 28 to 30 are reserved.
    if (head.info > kLastSizedInfo)
        fail(named("bad CBOR in %1: reserved additional information", what));
    // Info 25 gives 1 << 1 = 2 argument bytes; info 27 gives 8.
    const qsizetype argumentBytes = qsizetype(1) << (head.info - kFirstSizedInfo);
    if (m_size - pos - 1 < argumentBytes)
        fail(named("the data ends inside %1", what));
    for (qsizetype i = 1; i <= argumentBytes; ++i)
        head.argument = (head.argument << 8) | quint8(m_data[pos + i]);
    head.size = 1 + argumentBytes;
    // One-byte simple values below 32 must use the short form.
    if (head.major == Simple7 && head.info == kFirstSizedInfo && head.argument < kSmallestLongSimple)
        fail(named("bad CBOR in %1: a simple value in the wrong form", what));
    return head;
}

bool CborInput::atBreak() const
{
    // False at the end of the data, so the missing break is caught later as truncation.
    return m_pos < m_size && m_data[m_pos] == kBreak;
}

CborInput::Head CborInput::peek(const char *what)
{
    const Level &level = m_levels[m_depth];
    // Fails when the container is used up, for example a second top-level item once level 0's
    // single item has been taken.
    if (level.indefinite ? atBreak() : level.left == 0)
        fail(named("%1 is missing", what));
    // A value's kind is looked at before it is read: its head is parsed once.
    if (m_peekedAt == m_pos)
        return m_peeked;
    const Head head = headAt(m_pos, what);
    // A break where peek's container check did not expect one sits in a definite container or at
    // the top level.
    if (head.major == Simple7 && head.indefinite())
        fail(named("bad CBOR in %1: a break where no container ends", what));
    m_peeked = head;
    m_peekedAt = m_pos;
    return head;
}

void CborInput::countItem()
{
    // The (maxItems + 1)th item fails, and itemsExhausted reports true from then on.
    if (--m_itemsLeft < 0)
        fail(QStringLiteral("more than %1 items in one message").arg(m_maxItems));
}

void CborInput::consume(const Head &head)
{
    countItem();
    // Only the head is passed; a string's payload is passed by stringBytes, and a container's
    // items one by one.
    m_pos += head.size;
    // A tag and the item it marks are one item of their container.
    Level &level = m_levels[m_depth];
    // A tag leaves the count alone; the item it marks is counted when consumed.
    if (head.major == Tagged)
        return;
    if (level.indefinite)
        ++level.taken;
    else
        --level.left;
}

CborInput::Head CborInput::take(const char *what)
{
    const Head head = peek(what);
    consume(head);
    return head;
}

CborInput::Head CborInput::takeOf(Major major, const char *kind, const char *what)
{
    const Head head = peek(what);
    // The kind is checked before anything is consumed.
    if (head.major != major)
        fail(QStringLiteral("%1 must be %2").arg(QLatin1String(what), QLatin1String(kind)));
    consume(head);
    return head;
}

CborInput::Type CborInput::type()
{
    // Indexed by major type 0 to 7; both integer majors map to Integer.
    static constexpr Type kByMajor[] = {Type::Integer, Type::Integer, Type::Bytes, Type::Text,
                                        Type::Array,   Type::Map,     Type::Tag,   Type::Simple};
    const Head head = peek("a value");
    // Floats are major 7 with info 25 to 27.
    if (head.major == Simple7 && head.info >= kHalfInfo && head.info <= kDoubleInfo)
        return Type::Number;
    return kByMajor[head.major];
}

QByteArrayView CborInput::stringBytes(const Head &head, QByteArray &joined, const char *what, bool wholeCharacters)
{
    if (!head.indefinite()) {
        // A definite string is a view into the document with no copy; joined stays empty.
        if (head.argument > quint64(bytesLeft()))
            fail(named("the data ends inside %1", what));
        const QByteArrayView bytes(m_data + m_pos, qsizetype(head.argument));
        m_pos += bytes.size();
        return bytes;
    }
    // A chunked string: definite chunks of its own kind up to a break.
    for (;;) {
        // Chunks are read with headAt, not peek: they belong to the string, not to the container,
        // yet each still costs an item.
        const Head chunk = headAt(m_pos, what);
        if (chunk.major == Simple7 && chunk.indefinite())
            break;
        if (chunk.major != head.major || chunk.indefinite())
            fail(named("bad CBOR in %1: a chunk of another kind inside a chunked string", what));
        countItem();
        m_pos += chunk.size;
        // Checked after stepping past the chunk's head, against the bytes that remain.
        if (chunk.argument > quint64(bytesLeft()))
            fail(named("the data ends inside %1", what));
        const QByteArrayView piece(m_data + m_pos, qsizetype(chunk.argument));
        if (wholeCharacters && !piece.isValidUtf8())
            fail(named("bad CBOR in %1: a chunk of the text is not valid UTF-8", what));
        joined.append(piece);
        m_pos += qsizetype(chunk.argument);
    }
    // The view points into joined and lives only as long as it.
    ++m_pos;  // the break
    return joined;
}

QString CborInput::readText(const char *what)
{
    const Head head = takeOf(TextString, "a text string", what);
    QByteArray joined;
    const QByteArrayView utf8 = stringBytes(head, joined, what, true);
    // For ASCII bytes, Latin-1 and UTF-8 decode alike, so the cheaper conversion is exact.
    if (isAscii(utf8))
        return QString::fromLatin1(utf8);
    // This covers a definite string; a chunked one was already checked chunk by chunk.
    if (!utf8.isValidUtf8())
        fail(named("bad CBOR in %1: the text is not valid UTF-8", what));
    // A byte-order mark at the start is part of the text as sent.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    return decoder.decode(utf8);
}

QByteArray CborInput::readBytes(const char *what)
{
    const Head head = takeOf(ByteString, "a byte string", what);
    QByteArray joined;
    const QByteArrayView bytes = stringBytes(head, joined, what);
    // A chunked string already owns its bytes in joined; a definite one is copied out of the
    // document.
    return head.indefinite() ? joined : bytes.toByteArray();
}

qint64 CborInput::readInteger(const char *what)
{
    const Head head = peek(what);
    if (head.major != Unsigned && head.major != Negative)
        fail(named("%1 must be an integer", what));
    consume(head);
    // A negative n is written as -1 - n: both ends of qint64 fit, nothing beyond.
    if (head.argument > quint64(std::numeric_limits<qint64>::max()))
        fail(named(head.major == Unsigned ? "%1 is too large" : "%1 is too small", what));
    return head.major == Unsigned ? qint64(head.argument) : -1 - qint64(head.argument);
}

double CborInput::readNumber(const char *what)
{
    const Head head = peek(what);
    // Converted to double, which rounds integers beyond 2^53.
    if (head.major == Unsigned || head.major == Negative)
        return double(readInteger(what));
    if (head.major != Simple7 || head.info < kHalfInfo || head.info > kDoubleInfo)
        fail(named("%1 must be a number", what));
    consume(head);
    switch (head.info) {
    case kHalfInfo:
        return halfToDouble(head.argument);
    case kFloatInfo:
        // The four bytes are read as a float and widened.
        return std::bit_cast<float>(quint32(head.argument));
    default:
        return std::bit_cast<double>(head.argument);
    }
}

quint64 CborInput::readTag()
{
    // The tagged item follows and is read by the caller.
    return takeOf(Tagged, "a tag", "a tag").argument;
}

quint64 CborInput::readSimple(const char *what)
{
    const Head head = peek(what);
    // Any major-7 item but a float, including the one-byte form, whose argument is the value.
    if (head.major != Simple7 || (head.info >= kHalfInfo && head.info <= kDoubleInfo))
        fail(named("%1 must be a simple value", what));
    consume(head);
    return head.argument;
}

qsizetype CborInput::announcedCount()
{
    const Head head = peek("a container");
    if ((head.major != Array && head.major != Map) || head.indefinite())
        return 0;
    // Capped by the bytes left: an array announcing 1,000,000 items with 10 bytes left gives 10.
    return qsizetype(std::min(head.argument, quint64(bytesLeft())));
}

void CborInput::push(const Head &head, const char *what)
{
    // m_levels has kMaxNestingDepth + 1 entries, level 0 being the document.
    if (m_depth == kMaxNestingDepth)
        fail(QStringLiteral("nesting deeper than %1 levels").arg(kMaxNestingDepth));
    Level level;
    level.map = head.major == Map;
    if (head.indefinite()) {
        level.indefinite = true;
    } else {
        // Every item takes at least one byte: a count beyond that is a lie, refused before use.
        const quint64 itemsPerEntry = head.major == Map ? 2 : 1;
        // Dividing first avoids overflow: a map of 5 entries with 9 bytes left fails, since 5 > 9
        // / 2 = 4.
        if (head.argument > quint64(bytesLeft()) / itemsPerEntry)
            fail(named("bad CBOR in %1: more items announced than its bytes can hold", what));
        // A map's keys and values count separately.
        level.left = head.argument * itemsPerEntry;
    }
    m_levels[++m_depth] = level;
}

void CborInput::enterArray(const char *what)
{
    push(takeOf(Array, "an array", what), what);
}

void CborInput::enterMap(const char *what)
{
    push(takeOf(Map, "a map", what), what);
}

bool CborInput::hasNext()
{
    const Level &level = m_levels[m_depth];
    return level.indefinite ? !atBreak() : level.left > 0;
}

void CborInput::leave()
{
    // Drop items the caller did not read, then close the container.
    while (hasNext())
        skip();
    const Level &level = m_levels[m_depth];
    if (level.indefinite) {
        // An odd count means a key came without its value.
        if (level.map && level.taken % 2 != 0)
            fail(QStringLiteral("bad CBOR: a map ends between a key and its value"));
        ++m_pos;  // the break
    }
    // The parent already counted this container when its head was consumed.
    --m_depth;
}

void CborInput::skip()
{
    Head head = take("a value");
    // Tags in a row are walked, not recursed: a long chain of them costs no stack.
    while (head.major == Tagged)
        head = take("a tagged value");
    if (head.major == ByteString || head.major == TextString) {
        QByteArray joined;
        // The payload is passed over and joined discarded.
        stringBytes(head, joined, "a string");
    } else if (head.major == Array || head.major == Map) {
        // leave skips the nested items, recursing into skip for each inner container, so the depth
        // bound in push also bounds the recursion.
        push(head, "a container");
        leave();
    }
}

void CborInput::expectEnd()
{
    if (m_pos < m_size)
        fail(QStringLiteral("data after the end of the document"));
}

} // namespace ravlinc::wire
