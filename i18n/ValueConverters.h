#pragma once
// Conversion of job values between wide text and the byte text of an explicit code page, for
// what crosses to the database side. Failures never raise: they are written to the "libstrs"
// alert log and the value comes back unconverted.

#include <ravlinc/Variant.h>

namespace ravlinc {

// A code page the platform cannot convert with is replaced by the system's own.
QByteArray WideToAnsiCP(const QString &text, int codePage);
QString AnsiToWideCP(const QByteArray &bytes, int codePage);

// Every wide text becomes byte text in `codePage`; a scalar byte text is re-encoded too.
// Arrays of any shape are walked, nested arrays included; other items stay as they are.
Variant VarWideToAnsi(const Variant &value, int codePage);
// Every byte text becomes wide text, decoded with its own code page (or `codePage` when it
// has none). Wide texts are already what is wanted and stay as they are.
Variant VarAnsiToWide(const Variant &value, int codePage);

} // namespace ravlinc
