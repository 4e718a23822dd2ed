/*
 * Reads a condition scheme's key out of a one-dimensional Variant array by item positions and
 * upper-cases the program code. It rejects a blank name, a name over kLongestName characters and
 * an empty owner or program code, writing the reason into error.
 */
#include "SchemeKey.h"

namespace ravlinc::reportcounter {

namespace {
// The name column's width; the window itself allows 20 bytes in its code page.
constexpr int kLongestName = 40;
}

std::optional<SchemeKey> SchemeKey::fromItems(const Variant &array, int nameIndex, int creatorIndex,
                                              int programmeIndex, QString *error)
{
    // The array must reach the highest index asked for. For indexes 0, 1 and 2 that is 3 items.
    const int needed = std::max({nameIndex, creatorIndex, programmeIndex}) + 1;
    if (!array.isArray() || array.dimensions() != 1 || array.count() < needed) {
        *error = QStringLiteral("a scheme call needs an array of at least %1 items").arg(needed);
        return std::nullopt;
    }
    // Indexes count from the array's lower bound. An array whose bound is 1 is therefore read at
    // items 1, 2 and 3.
    SchemeKey key{array.at(array.low() + nameIndex).toString(), array.at(array.low() + creatorIndex).toString(),
                  array.at(array.low() + programmeIndex).toString().toUpper()};
    // Trimming is used only for the emptiness test. The stored name keeps its spaces, and its
    // length is counted untrimmed.
    if (key.name.trimmed().isEmpty())
        *error = QStringLiteral("a scheme needs a name");
    else if (key.name.size() > kLongestName)
        *error = QStringLiteral("a scheme name has at most %1 characters").arg(kLongestName);
    else if (key.creator.isEmpty() || key.programme.isEmpty())
        *error = QStringLiteral("a scheme needs its user ID and program code");
    else
        return key;
    // Every failing branch above has already set error, which must not be null.
    return std::nullopt;
}

std::optional<SchemeKey> SchemeKey::fromArray(const Variant &key, QString *error)
{
    return fromItems(key, 0, 1, 2, error);
}

} // namespace ravlinc::reportcounter
