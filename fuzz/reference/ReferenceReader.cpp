/*
 * Decodes a message payload a second way, over QCborStreamReader, so its result can be compared
 * with the wire reader's. decode() builds a reader over the payload and reads one map; any helper
 * that meets something other than what it expects throws Refused, which decode() turns into no
 * message. m_depth counts open containers against the nesting limit, and m_size bounds string
 * chunks and requires the map to end exactly at the end of the payload. Each helper starts on the
 * item it reads and leaves the stream past it.
 */
#include "reference/ReferenceReader.h"

#include "platform/wire/CborTags.h"
#include "platform/wire/WireLimits.h"

#include <QDateTime>
#include <QUtf8StringView>

#include <climits>
#include <limits>

namespace ravlinc::fuzz {

namespace {

// Thrown wherever the payload is not a message; decode() answers nothing for it.
struct Refused {};

// Every refusal ends here; [[noreturn]] lets the value-returning readers end on refuse() without a
// return statement.
[[noreturn]] void refuse()
{
    throw Refused{};
}

} // namespace

// The payload size is kept to check chunk lengths and the final offset against it.
ReferenceReader::ReferenceReader(const QByteArray &payload) : m_reader(payload), m_size(payload.size()) {}

std::optional<wire::Message> ReferenceReader::decode(const QByteArray &payload)
{
    try {
        ReferenceReader reader(payload);
        return reader.readMessage();
    } catch (const Refused &) {
        return std::nullopt;
    }
}

// Refuses as soon as the stream reader has recorded any error.
void ReferenceReader::check()
{
    if (m_reader.lastError() != QCborError::NoError)
        refuse();
}

void ReferenceReader::next()
{
    // Stepping fails at the end of the data or on a malformed item.
    if (!m_reader.next())
        refuse();
    check();
}

wire::Message ReferenceReader::readMessage()
{
    wire::Message message;
    bool hasOp = false;
    enterMap();
    // Every key must be text; readText refuses any other key.
    while (m_reader.hasNext())
        readEntry(readText(), message, hasOp);
    leaveContainer();
    // A message needs an "op" entry and must fill the whole payload: bytes after the map are
    // refused.
    if (!hasOp || m_reader.currentOffset() != m_size)
        refuse();
    return message;
}

void ReferenceReader::readEntry(const QString &key, wire::Message &message, bool &hasOp)
{
    // A repeated key is read again, and the later value replaces the earlier one.
    if (key == u"op") {
        const QString name = readText();
        bool known = false;
        // The op text is matched against each known op's name; an unknown name is refused.
        for (auto op : {wire::Message::Op::Open, wire::Message::Op::Ready, wire::Message::Op::Call,
                        wire::Message::Op::Rows, wire::Message::Op::Result, wire::Message::Op::Error}) {
            if (wire::opName(op) == name) {
                message.op = op;
                known = true;
            }
        }
        if (!known)
            refuse();
        hasOp = true;
    } else if (key == u"id") {
        message.id = readInteger();
    } else if (key == u"class") {
        message.className = readText();
    } else if (key == u"method") {
        message.method = readText();
    } else if (key == u"provider") {
        message.provider = readText();
    } else if (key == u"args") {
        message.args = readItems();
    } else if (key == u"value") {
        message.value = readValue();
    } else if (key == u"message") {
        message.text = readText();
    } else {
        // Unknown keys are skipped with their whole value, however it is nested.
        skipValue();
    }
}

Variant ReferenceReader::readValue()
{
    // Byte strings, maps and any other major type are refused as values.
    switch (m_reader.type()) {
    case QCborStreamReader::UnsignedInteger:
    case QCborStreamReader::NegativeInteger:
        return Variant(readInteger());
    case QCborStreamReader::Float16:
    case QCborStreamReader::Float:
    case QCborStreamReader::Double:
        return Variant(readNumber());
    case QCborStreamReader::String:
        return Variant(readText());
    case QCborStreamReader::Array:
        return Variant::list(readItems());
    case QCborStreamReader::Tag:
        return readTagged();
    case QCborStreamReader::SimpleType:
        return readSimple();
    default:
        refuse();
    }
}

Variant ReferenceReader::readTagged()
{
    // The tag number is taken, then the stream moves on to the tagged item, which each case reads.
    const quint64 tag = quint64(m_reader.toTag());
    next();
    switch (tag) {
    case wire::kTagEpochDateTime:
        // Epoch seconds become days after kUnixEpochDays: 86400 seconds adds exactly one day.
        return Variant::dateTime(wire::kUnixEpochDays + readNumber() / wire::kSecondsPerDay);
    case wire::kTagTextDateTime:
        return readTextDateTime();
    case wire::kTagCodePageText:
        return readCodePageText();
    case wire::kTagBoundedArray:
        return readBoundedArray();
    // Unknown tags are refused, unlike unknown map keys, which are skipped.
    default:
        refuse();
    }
}

Variant ReferenceReader::readSimple()
{
    const QCborSimpleType simple = m_reader.toSimpleType();
    next();
    switch (simple) {
    case QCborSimpleType::False:
        return Variant(false);
    case QCborSimpleType::True:
        return Variant(true);
    case QCborSimpleType::Null:
        return Variant::null();
    case QCborSimpleType::Undefined:
        return Variant();
    }
    // Any simple type other than these four is refused.
    refuse();
}

Variant ReferenceReader::readTextDateTime()
{
    // The text must be an ISO date, milliseconds allowed; anything QDateTime cannot read is
    // refused.
    const QDateTime moment = QDateTime::fromString(readText(), Qt::ISODateWithMs);
    if (!moment.isValid())
        refuse();
    // Milliseconds since the epoch become fractional days: 43200000 ms is half a day after
    // kUnixEpochDays.
    return Variant::dateTime(wire::kUnixEpochDays + double(moment.toMSecsSinceEpoch()) / 1000.0 / wire::kSecondsPerDay);
}

// [code page, byte string]
Variant ReferenceReader::readCodePageText()
{
    enterArray();
    const qint64 codePage = readInteger();
    const QByteArray bytes = readBytes();
    // The array must hold exactly these two items; a third is refused.
    leaveExactContainer();
    // The code page is checked after the array is read, so an out-of-range one refuses the whole
    // message.
    if (codePage < 0 || codePage > 65535)
        refuse();
    return Variant::ansi(bytes, int(codePage));
}

// [bounds, items], the first index of the items varying fastest.
Variant ReferenceReader::readBoundedArray()
{
    enterArray();
    const QVector<ArrayBound> bounds = readBounds();
    const QVector<Variant> items = readItems();
    leaveExactContainer();
    // The product of the counts must equal the item count, e.g. counts 2 and 3 need 6 items;
    // refusing as soon as the product passes the item count keeps it from overflowing, and a count
    // of 0 needs no items.
    qint64 expected = 1;
    for (const ArrayBound &bound : bounds) {
        expected *= bound.count;
        if (expected > items.size())
            refuse();
    }
    if (expected != items.size())
        refuse();
    Variant array = Variant::array(bounds);
    // The items read replace whatever Variant::array created for the bounds.
    array.items() = items;
    return array;
}

QVector<ArrayBound> ReferenceReader::readBounds()
{
    QVector<ArrayBound> bounds;
    enterArray();
    while (m_reader.hasNext())
        bounds.append(readBound());
    leaveContainer();
    // An array needs at least one bound and at most kMaxArrayDimensions.
    if (bounds.isEmpty() || bounds.size() > wire::kMaxArrayDimensions)
        refuse();
    return bounds;
}

// [low, count], every index an int.
ArrayBound ReferenceReader::readBound()
{
    enterArray();
    const qint64 low = readInteger();
    const qint64 count = readInteger();
    leaveExactContainer();
    // low + count - 1 is the last index and must fit an int: low INT_MAX with count 2 is refused,
    // with count 0 or 1 it is kept.
    if (low < INT_MIN || low > INT_MAX || count < 0 || count > INT_MAX || low + count - 1 > INT_MAX)
        refuse();
    return ArrayBound{int(low), int(count)};
}

QVector<Variant> ReferenceReader::readItems()
{
    QVector<Variant> items;
    enterArray();
    // Items are read until the array ends, each through readValue, so nested arrays are also
    // counted against the depth limit.
    while (m_reader.hasNext())
        items.append(readValue());
    leaveContainer();
    return items;
}

qint64 ReferenceReader::readInteger()
{
    qint64 value = 0;
    if (m_reader.isUnsignedInteger()) {
        const quint64 n = m_reader.toUnsignedInteger();
        if (n > quint64(std::numeric_limits<qint64>::max()))
            refuse();
        value = qint64(n);
    } else if (m_reader.isNegativeInteger()) {
        // -n, where n = 0 stands for -2^64.
        const quint64 n = quint64(m_reader.toNegativeInteger());
        // n is the magnitude; 2^63 is the largest that fits, giving the minimum qint64.
        if (n == 0 || n > quint64(std::numeric_limits<qint64>::max()) + 1)
            refuse();
        // Negating n - 1 and then subtracting 1 gives -n without negating 2^63, which qint64
        // cannot hold.
        value = -qint64(n - 1) - 1;
    } else {
        refuse();
    }
    next();
    return value;
}

double ReferenceReader::readNumber()
{
    double value = 0;
    // Integers are accepted where a number is wanted, under readInteger's range rules; readInteger
    // advances the stream itself, so this return skips the next() below.
    if (m_reader.isInteger())
        return double(readInteger());
    if (m_reader.isFloat16())
        value = double(float(m_reader.toFloat16()));
    else if (m_reader.isFloat())
        value = double(m_reader.toFloat());
    else if (m_reader.isDouble())
        value = m_reader.toDouble();
    else
        refuse();
    next();
    return value;
}

QString ReferenceReader::readText()
{
    if (!m_reader.isString())
        refuse();
    return QString::fromUtf8(readStringBytes(true));
}

QByteArray ReferenceReader::readBytes()
{
    if (!m_reader.isByteArray())
        refuse();
    return readStringBytes(false);
}

QByteArray ReferenceReader::readStringBytes(bool text)
{
    QByteArray all;
    for (;;) {
        const qsizetype size = m_reader.currentStringChunkSize();
        // A chunk cannot be longer than what is left of the payload.
        if (size < 0 || size > m_size - m_reader.currentOffset())
            refuse();
        QByteArray chunk(size, Qt::Uninitialized);
        // read.data holds how many bytes were copied; the chunk is shrunk to that.
        const auto read = m_reader.readStringChunk(chunk.data(), size);
        if (read.status == QCborStreamReader::Error)
            refuse();
        // EndOfString comes as one last read after the final chunk and ends the loop with nothing
        // appended.
        if (read.status == QCborStreamReader::EndOfString)
            break;
        chunk.resize(read.data);
        // RFC 8949: a text's chunks start and end on character boundaries.
        if (text && !QUtf8StringView(chunk).isValidUtf8())
            refuse();
        all += chunk;
    }
    // The error state is checked again once the string has ended.
    check();
    return all;
}

void ReferenceReader::skipValue()
{
    // A tag and the item it marks are one value.
    while (m_reader.isTag())
        next();
    switch (m_reader.type()) {
    case QCborStreamReader::String:
    case QCborStreamReader::ByteArray:
        readStringBytes(false);
        break;
    case QCborStreamReader::Array:
    case QCborStreamReader::Map:
        // Entering and then leaving at once skips the whole container, because leaveContainer
        // skips what is left; nesting inside skipped values still counts against the depth limit.
        enterContainer();
        leaveContainer();
        break;
    case QCborStreamReader::Invalid:
        // Invalid marks the end of the data or a broken item; every other type, such as integers
        // and simple values, is one item stepped over by next().
        refuse();
    default:
        next();
    }
}

void ReferenceReader::enterArray()
{
    if (!m_reader.isArray())
        refuse();
    enterContainer();
}

void ReferenceReader::enterMap()
{
    if (!m_reader.isMap())
        refuse();
    enterContainer();
}

void ReferenceReader::enterContainer()
{
    // The limit is checked before entering, so at most kMaxNestingDepth containers are open at
    // once.
    if (m_depth == wire::kMaxNestingDepth || !m_reader.enterContainer())
        refuse();
    ++m_depth;
    check();
}

void ReferenceReader::leaveContainer()
{
    // Items not yet read are skipped, so callers may leave a container early.
    while (m_reader.hasNext())
        skipValue();
    check();
    if (!m_reader.leaveContainer())
        refuse();
    // The depth drops only after Qt has accepted leaving the container.
    --m_depth;
    check();
}

void ReferenceReader::leaveExactContainer()
{
    // For fixed-shape arrays such as [low, count], anything left unread is refused.
    if (m_reader.hasNext())
        refuse();
    leaveContainer();
}

} // namespace ravlinc::fuzz
