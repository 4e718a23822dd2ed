#pragma once
// Reads a Variant from its CBOR form. Accepts what other clients naturally write as well:
// a plain CBOR array is a one-dimensional array from 0, a tag-0 text is a date-time.

#include <ravlinc/Variant.h>

#include <QByteArray>

namespace ravlinc::wire {

class CborInput;

// Raises WireError on anything malformed, too deep or too large.
Variant readVariant(CborInput &in);
Variant decodeVariant(const QByteArray &bytes);

} // namespace ravlinc::wire
