#pragma once
// Applies one language-file attribute to an object: the attribute name is a property path
// ("Caption", "Font.Name", "Items_3", "Columns_1.Caption"), the value the new value as text.
//   - dotted parts go through object properties;
//   - "Name_N" as the last part sets line N of a string list, padding it with empty lines;
//   - "Columns_N" and "Items_N" before the last part step into a list view's columns or items.
// A path that cannot be followed, an index beyond a sane bound, a missing property or a value
// the property cannot take leaves everything as it was.

#include <QString>

namespace ravlinc {

class TPersistent;

class LangPropertyPath {
public:
    // Highest list line a file may address; padding further would only exhaust memory.
    static constexpr int kMaxLineIndex = 9999;

    // True when the value was applied.
    static bool apply(TPersistent &target, const QString &path, const QString &value);
};

} // namespace ravlinc
