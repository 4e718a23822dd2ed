#include "VariantWriter.h"

#include "CborTags.h"
#include "WireError.h"
#include "WireLimits.h"

#include <QCborStreamWriter>

namespace ravlinc::wire {

namespace {

void writeValue(QCborStreamWriter &out, const Variant &value, int depth);

bool isPlainList(const Variant &value)
{
    const QVector<ArrayBound> bounds = value.bounds();
    return bounds.size() == 1 && bounds.first().low == 0;
}

void writeArray(QCborStreamWriter &out, const Variant &value, int depth)
{
    if (depth >= kMaxNestingDepth)
        throw WireError("a value nested deeper than the wire allows");
    const QVector<Variant> &items = value.items();
    if (!isPlainList(value)) {
        out.append(QCborTag(kTagBoundedArray));
        out.startArray(2);
        const QVector<ArrayBound> bounds = value.bounds();
        out.startArray(quint64(bounds.size()));
        for (const ArrayBound &b : bounds) {
            out.startArray(2);
            out.append(qint64(b.low));
            out.append(qint64(b.count));
            out.endArray();
        }
        out.endArray();
    }
    out.startArray(quint64(items.size()));
    for (const Variant &item : items)
        writeValue(out, item, depth + 1);
    out.endArray();
    if (!isPlainList(value))
        out.endArray();
}

void writeValue(QCborStreamWriter &out, const Variant &value, int depth)
{
    switch (value.type()) {
    case Variant::Type::Empty:
        out.append(QCborSimpleType::Undefined);
        return;
    case Variant::Type::Null:
        out.append(nullptr);
        return;
    case Variant::Type::Int:
        out.append(value.toInt());
        return;
    case Variant::Type::Double:
        out.append(value.toDouble());
        return;
    case Variant::Type::Bool:
        out.append(value.toBool());
        return;
    case Variant::Type::DateTime:
        out.append(QCborTag(kTagEpochDateTime));
        out.append((value.dateValue() - kUnixEpochDays) * kSecondsPerDay);
        return;
    case Variant::Type::String:
        out.append(value.toString());
        return;
    case Variant::Type::AnsiString:
        out.append(QCborTag(kTagCodePageText));
        out.startArray(2);
        out.append(qint64(value.codePage()));
        out.append(value.ansiBytes());
        out.endArray();
        return;
    case Variant::Type::Array:
        writeArray(out, value, depth);
        return;
    case Variant::Type::Dispatch:
        throw WireError("an automation object cannot be sent over the wire");
    }
}

} // namespace

void writeVariant(QCborStreamWriter &out, const Variant &value)
{
    writeValue(out, value, 0);
}

QByteArray encodeVariant(const Variant &value)
{
    QByteArray bytes;
    QCborStreamWriter out(&bytes);
    writeVariant(out, value);
    return bytes;
}

} // namespace ravlinc::wire
