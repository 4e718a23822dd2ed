/*
 * Reads one Variant from a CborInput according to the kind of the next item. Integers, numbers,
 * texts and plain arrays map straight to Variants, and simple values 20 to 23 map to false, true,
 * null and Empty. Tags choose between date-times, code-page texts and bounded arrays. Date-times,
 * whether epoch seconds or RFC 3339 text, become days counted from day 0 of a date-time value.
 * Byte strings outside their tag are refused, and so are maps. Arrays recurse through readItems
 * back into readVariant.
 */
#include "VariantReader.h"

#include "BoundedArray.h"
#include "CborInput.h"
#include "CborTags.h"
#include "WireLimits.h"

#include <QDateTime>

#include <cmath>

namespace ravlinc::wire {

namespace {

// CBOR's simple values false, true, null and undefined.
constexpr quint64 kSimpleFalse = 20;
constexpr quint64 kSimpleTrue = 21;
constexpr quint64 kSimpleNull = 22;
constexpr quint64 kSimpleUndefined = 23;

// The arrays of a fixed form ([low, count], [code page, bytes], [bounds, items]) hold nothing
// more: what a peer adds to them would otherwise be dropped unseen.
void leaveFixed(CborInput &in, const char *what)
{
    // Example: a bound written as [1, 3, 7] fails here instead of being read as [1, 3].
    if (in.hasNext())
        in.fail(QStringLiteral("%1 holds more items than its form has").arg(QLatin1String(what)));
    in.leave();
}

QVector<Variant> readItems(CborInput &in, const char *what)
{
    QVector<Variant> items;
    items.reserve(in.announcedCount());
    in.enterArray(what);
    // Each item goes back through readVariant, so nested arrays are read by recursion.
    while (in.hasNext())
        items.append(readVariant(in));
    in.leave();
    return items;
}

ArrayBound readBound(CborInput &in)
{
    in.enterArray("an array bound");
    ArrayBound bound;
    const qint64 low = in.readInteger("an array's lower bound");
    const qint64 count = in.readInteger("an array's item count");
    leaveFixed(in, "an array bound");
    // Low and count are qint64 here, so the sum cannot overflow. Example: low 2147483647 with
    // count 2 gives a last index of 2147483648, past INT_MAX, and is refused; a count of 0 is
    // accepted.
    if (low < INT_MIN || low > INT_MAX || count < 0 || count > INT_MAX || low + count - 1 > INT_MAX)
        in.fail(QStringLiteral("an array bound is out of range"));
    bound.low = int(low);
    bound.count = int(count);
    return bound;
}

QVector<ArrayBound> readBounds(CborInput &in)
{
    QVector<ArrayBound> bounds;
    in.enterArray("array bounds");
    while (in.hasNext()) {
        // Checked before appending, so kMaxArrayDimensions bounds pass and one more fails.
        if (bounds.size() == kMaxArrayDimensions)
            in.fail(QStringLiteral("an array has more than %1 dimensions").arg(kMaxArrayDimensions));
        bounds.append(readBound(in));
    }
    in.leave();
    // An empty bounds list would leave the items with no shape.
    if (bounds.isEmpty())
        in.fail(QStringLiteral("an array has no dimensions"));
    return bounds;
}

Variant readBoundedArray(CborInput &in)
{
    in.enterArray("a bounded array");
    const QVector<ArrayBound> bounds = readBounds(in);
    const QVector<Variant> items = readItems(in, "a bounded array's items");
    leaveFixed(in, "a bounded array");
    // A VariantError from boundedArray is passed on through in.fail with its text, so callers of
    // readVariant get it as a read failure.
    try {
        return boundedArray(bounds, items);
    } catch (const VariantError &e) {
        in.fail(QString::fromUtf8(e.what()));
    }
}

Variant readCodePageText(CborInput &in)
{
    in.enterArray("a code-page text");
    const qint64 codePage = in.readInteger("a code page");
    const QByteArray bytes = in.readBytes("a code-page text's bytes");
    leaveFixed(in, "a code-page text");
    // The range is checked only after the form is closed, so an extra item is reported before a
    // bad code page.
    if (codePage < 0 || codePage > 65535)
        in.fail(QStringLiteral("code page %1 is out of range").arg(codePage));
    return Variant::ansi(bytes, int(codePage));
}

Variant readTextDateTime(CborInput &in)
{
    const QString text = in.readText("a date-time text");
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid())
        in.fail(QStringLiteral("\"%1\" is not an RFC 3339 date-time").arg(text));
    // Example: "1970-01-02T00:00:00Z" is 86400000 ms, which is one day, giving 25569 + 1 = 25570.
    return Variant::dateTime(kUnixEpochDays + double(moment.toMSecsSinceEpoch()) / 1000.0 / kSecondsPerDay);
}

Variant readEpochDateTime(CborInput &in)
{
    const double seconds = in.readNumber("an epoch date-time");
    // NaN and infinities are refused; a finite value such as 43200 seconds gives 25569.5.
    if (!std::isfinite(seconds))
        in.fail(QStringLiteral("a date-time must be a finite number of seconds"));
    return Variant::dateTime(kUnixEpochDays + seconds / kSecondsPerDay);
}

Variant readTagged(CborInput &in)
{
    const quint64 tag = in.readTag();
    switch (tag) {
    case kTagEpochDateTime:
        return readEpochDateTime(in);
    case kTagTextDateTime:
        return readTextDateTime(in);
    case kTagCodePageText:
        return readCodePageText(in);
    case kTagBoundedArray:
        return readBoundedArray(in);
    default:
        in.fail(QStringLiteral("unknown CBOR tag %1").arg(tag));
    }
}

Variant readSimple(CborInput &in)
{
    const quint64 simple = in.readSimple("a simple value");
    switch (simple) {
    case kSimpleFalse:
        return Variant(false);
    case kSimpleTrue:
        return Variant(true);
    case kSimpleNull:
        return Variant::null();
    case kSimpleUndefined:
        // Undefined reads as an Empty Variant, the reverse of what the writer sends for Empty.
        return Variant();
    default:
        in.fail(QStringLiteral("CBOR simple value %1 has no meaning here").arg(simple));
    }
}

} // namespace

Variant readVariant(CborInput &in)
{
    switch (in.type()) {
    case CborInput::Type::Integer:
        return Variant(in.readInteger("an integer"));
    case CborInput::Type::Number:
        return Variant(in.readNumber("a number"));
    case CborInput::Type::Text:
        return Variant(in.readText("a text"));
    case CborInput::Type::Array:
        return Variant::list(readItems(in, "an array"));
    case CborInput::Type::Tag:
        return readTagged(in);
    case CborInput::Type::Simple:
        return readSimple(in);
    case CborInput::Type::Bytes:
        // A byte string is only read inside a code-page text, where readCodePageText takes it with
        // readBytes.
        in.fail(QStringLiteral("a byte string needs its code page (tag %1)").arg(kTagCodePageText));
    case CborInput::Type::Map:
        in.fail(QStringLiteral("a map is not a value"));
    }
    in.fail(QStringLiteral("a value of an unknown kind"));
}

Variant decodeVariant(const QByteArray &bytes)
{
    CborInput in(bytes);
    Variant value = readVariant(in);
    in.expectEnd();
    return value;
}

} // namespace ravlinc::wire
