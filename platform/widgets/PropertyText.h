#pragma once
// Property values as texts, the way resources, language files and the by-name routines write
// them: numbers (decimal, $hex), names of enumeration values, colours and cursors, sets as
// "[a,b]", characters, floats with a '.' decimal point.

#include "platform/widgets/PropertyInfo.h"

#include <optional>

namespace ravlinc {

class PropertyText {
public:
    static QString toText(const PropertyInfo &info, const QVariant &value);
    // Nothing when the text is not a value of that kind (methods and objects never are).
    static std::optional<QVariant> fromText(const PropertyInfo &info, const QString &text);
    static std::optional<qint64> parseInteger(const QString &text);
};

} // namespace ravlinc
