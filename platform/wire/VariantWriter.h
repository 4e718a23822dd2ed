#pragma once
// Writes a Variant in its CBOR form. Automation objects cannot travel and raise WireError.

#include <ravlinc/Variant.h>

#include <QByteArray>

namespace ravlinc::wire {

class CborOutput;

void writeVariant(CborOutput &out, const Variant &value);
QByteArray encodeVariant(const Variant &value);

} // namespace ravlinc::wire
