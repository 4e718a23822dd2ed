#pragma once
// Numbers written in texts. Read the same way whatever the process locale ("." is the decimal
// point, no group separators), and a number too large for its type is not a number.

#include <QString>

#include <optional>

namespace ravlinc {

// A whole number with an optional sign; surrounding white space is ignored.
std::optional<int> parseInteger(const QString &text);

// A finite decimal number ("1.5", "-2", "3e2"); surrounding white space is ignored.
std::optional<double> parseDecimal(const QString &text);

} // namespace ravlinc
