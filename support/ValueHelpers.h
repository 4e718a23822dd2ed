#pragma once
// Small helpers on values that every window uses.

#include <ravlinc/Variant.h>

#include <QString>

namespace ravlinc {

Variant IIfVar(bool condition, const Variant &whenTrue, const Variant &whenFalse);

// Empty or null.
bool VarIsBlank(const Variant &value);

// The number written in the text ("." as decimal point, whatever the locale), or `fallback`
// when the whole text is not a finite number.
double StrToFloatDef(const QString &text, double fallback);

// The address that makes the application server run in this process.
bool IsLocalHost(const QString &address);

// The temporary directory in its full form, ending with the platform's separator.
QString GetLongTempPath();

} // namespace ravlinc
