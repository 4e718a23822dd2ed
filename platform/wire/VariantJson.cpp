/*
 * Converts Variants to and from QJsonValue for the command line. Plain JSON kinds map directly,
 * while Empty, date-times, code-page texts and arrays not from 0 become objects marked by a "$"
 * key; objectFromJson picks the kind by which key is present. Whole JSON numbers come back as
 * integers, so 3.0 read from JSON is an Int. An automation object has no JSON form and is written
 * as the text "(object)", which reads back as a String.
 */
#include "VariantJson.h"

#include "BoundedArray.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace ravlinc::wire {

namespace {

const QString kEmpty = QStringLiteral("$empty");
const QString kDate = QStringLiteral("$date");
const QString kCodePage = QStringLiteral("$codePage");
const QString kBytes = QStringLiteral("$bytes");
const QString kBounds = QStringLiteral("$bounds");
const QString kItems = QStringLiteral("$items");
// 2^53: beyond it a double no longer holds every integer, so larger whole numbers stay doubles.
constexpr double kLargestExactInteger = 9007199254740992.0;

QJsonValue arrayToJson(const Variant &value)
{
    QJsonArray items;
    for (const Variant &item : value.items())
        items.append(variantToJson(item));
    const QVector<ArrayBound> bounds = value.bounds();
    // Example: bounds [[0, 3]] give a plain array of three items, while [[1, 3]] or two dimensions
    // give {"$bounds": [[1, 3]], "$items": [...]}.
    if (bounds.size() == 1 && bounds.first().low == 0)
        return items;
    QJsonArray boundList;
    for (const ArrayBound &b : bounds)
        boundList.append(QJsonArray{b.low, b.count});
    return QJsonObject{{kBounds, boundList}, {kItems, items}};
}

// The wall clock without a zone, as the value holds it.
QJsonValue dateToJson(const Variant &value)
{
    return QJsonObject{{kDate, value.moment().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))}};
}

Variant arrayFromJson(const QJsonObject &object)
{
    QVector<ArrayBound> bounds;
    for (const QJsonValue &b : object.value(kBounds).toArray())
        bounds.append({b.toArray().at(0).toInt(), b.toArray().at(1).toInt(-1)});
    QVector<Variant> items;
    for (const QJsonValue &item : object.value(kItems).toArray())
        items.append(variantFromJson(item));
    return boundedArray(bounds, items);
}

Variant objectFromJson(const QJsonObject &object)
{
    // The markers are checked in this order, so an object with several takes the first: "$empty"
    // wins over "$date", and so on.
    if (object.contains(kEmpty))
        return Variant();
    if (object.contains(kDate)) {
        const QDateTime moment = QDateTime::fromString(object.value(kDate).toString(), Qt::ISODateWithMs);
        if (!moment.isValid())
            throw VariantError("\"$date\" is not an ISO date-time");
        return Variant::dateTime(moment);
    }
    // A missing "$bytes" gives an empty byte string.
    if (object.contains(kCodePage))
        return Variant::ansi(QByteArray::fromHex(object.value(kBytes).toString().toLatin1()),
                             object.value(kCodePage).toInt());
    if (object.contains(kBounds))
        return arrayFromJson(object);
    throw VariantError("a JSON object must have one of the keys $empty, $date, $codePage, $bounds");
}

Variant numberFromJson(double number)
{
    // Example: 42.0 becomes Int 42, 42.5 stays Double, and 1e20 stays Double because it lies
    // beyond 2^53.
    if (std::trunc(number) == number && std::abs(number) <= kLargestExactInteger)
        return Variant(qint64(number));
    return Variant(number);
}

} // namespace

QJsonValue variantToJson(const Variant &value)
{
    switch (value.type()) {
    case Variant::Type::Empty:
        return QJsonObject{{kEmpty, true}};
    case Variant::Type::Null:
        return QJsonValue::Null;
    case Variant::Type::Int:
        return QJsonValue(value.toInt());
    case Variant::Type::Double:
        return value.toDouble();
    case Variant::Type::Bool:
        return value.toBool();
    case Variant::Type::DateTime:
        return dateToJson(value);
    case Variant::Type::String:
        return value.toString();
    case Variant::Type::AnsiString:
        return QJsonObject{{kCodePage, value.codePage()}, {kBytes, QString::fromLatin1(value.ansiBytes().toHex())}};
    case Variant::Type::Array:
        return arrayToJson(value);
    case Variant::Type::Dispatch:
        break;
    }
    return QStringLiteral("(object)");
}

Variant variantFromJson(const QJsonValue &json)
{
    switch (json.type()) {
    case QJsonValue::Null:
        return Variant::null();
    case QJsonValue::Bool:
        return Variant(json.toBool());
    case QJsonValue::Double:
        return numberFromJson(json.toDouble());
    case QJsonValue::String:
        return Variant(json.toString());
    case QJsonValue::Array: {
        QVector<Variant> items;
        for (const QJsonValue &item : json.toArray())
            items.append(variantFromJson(item));
        return Variant::list(items);
    }
    case QJsonValue::Object:
        return objectFromJson(json.toObject());
    // Undefined JSON, such as the value of a missing key, gives an Empty Variant.
    case QJsonValue::Undefined:
        break;
    }
    return Variant();
}

} // namespace ravlinc::wire
