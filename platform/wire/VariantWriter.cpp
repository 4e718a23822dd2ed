/*
 * Writes a Variant into a CborOutput in the form VariantReader reads back. Empty goes out as
 * undefined and date-times as tag 1 epoch seconds. Code-page texts and arrays not from 0 go under
 * the private tags, and automation objects are refused with WireError. Nesting depth grows by one
 * per array level and is limited by kMaxNestingDepth.
 */
#include "VariantWriter.h"

#include "CborOutput.h"
#include "CborTags.h"
#include "WireError.h"
#include "WireLimits.h"

namespace ravlinc::wire {

namespace {

void writeValue(CborOutput &out, const Variant &value, int depth);

bool isPlainList(const Variant &value)
{
    const QVector<ArrayBound> bounds = value.bounds();
    return bounds.size() == 1 && bounds.first().low == 0;
}

void writeArray(CborOutput &out, const Variant &value, int depth)
{
    // The top value has depth 0, so an array is refused when kMaxNestingDepth arrays already
    // enclose it.
    if (depth >= kMaxNestingDepth)
        throw WireError("a value nested deeper than the wire allows");
    const QVector<Variant> &items = value.items();
    // Example: bounds [[1, 3]] write tag 29282, a 2-item array, the bounds array [[1, 3]], then
    // the three items; bounds [[0, 3]] write only the items array.
    if (!isPlainList(value)) {
        out.tag(kTagBoundedArray);
        out.startArray(2);
        const QVector<ArrayBound> bounds = value.bounds();
        out.startArray(quint64(bounds.size()));
        for (const ArrayBound &b : bounds) {
            out.startArray(2);
            out.integer(b.low);
            out.integer(b.count);
        }
    }
    // In both forms the items come last and in storage order, so the plain case is just the tagged
    // form's second element on its own.
    out.startArray(quint64(items.size()));
    for (const Variant &item : items)
        writeValue(out, item, depth + 1);
}

void writeValue(CborOutput &out, const Variant &value, int depth)
{
    switch (value.type()) {
    case Variant::Type::Empty:
        out.undefined();
        return;
    case Variant::Type::Null:
        out.null();
        return;
    case Variant::Type::Int:
        out.integer(value.toInt());
        return;
    case Variant::Type::Double:
        out.number(value.toDouble());
        return;
    case Variant::Type::Bool:
        out.boolean(value.toBool());
        return;
    case Variant::Type::DateTime:
        out.tag(kTagEpochDateTime);
        // Days go back to seconds here: 25570.5 gives (25570.5 - 25569) * 86400 = 129600.
        out.number((value.dateValue() - kUnixEpochDays) * kSecondsPerDay);
        return;
    case Variant::Type::String:
        out.text(value.toString());
        return;
    case Variant::Type::AnsiString:
        out.tag(kTagCodePageText);
        out.startArray(2);
        out.integer(value.codePage());
        out.bytes(value.ansiBytes());
        return;
    case Variant::Type::Array:
        writeArray(out, value, depth);
        return;
    case Variant::Type::Dispatch:
        throw WireError("an automation object cannot be sent over the wire");
    }
}

} // namespace

void writeVariant(CborOutput &out, const Variant &value)
{
    writeValue(out, value, 0);
}

QByteArray encodeVariant(const Variant &value)
{
    CborOutput out;
    writeVariant(out, value);
    return out.take();
}

} // namespace ravlinc::wire
