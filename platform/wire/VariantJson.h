#pragma once
// Variants as JSON, for the command line: plain JSON for texts, numbers, booleans, null and
// lists from 0; objects with "$" keys for the rest:
//   {"$empty": true}, {"$date": "2026-12-12T08:30:00.000"},
//   {"$codePage": 936, "$bytes": "b1a8"} (hex), {"$bounds": [[1, 3]], "$items": [...]}.

#include <ravlinc/Variant.h>

#include <QJsonValue>

namespace ravlinc::wire {

QJsonValue variantToJson(const Variant &value);
// Raises VariantError for JSON that names no value.
Variant variantFromJson(const QJsonValue &json);

} // namespace ravlinc::wire
