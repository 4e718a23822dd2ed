#pragma once
// A condition scheme is identified by its name, its owner's user ID and the report's program code.

#include <ravlinc/Variant.h>

#include <QString>

#include <optional>

namespace ravlinc::reportcounter {

struct SchemeKey {
    QString name;
    QString creator;
    QString programme;

    // A key array of 3 items (name, user ID, program code); nothing, and the reason, otherwise.
    static std::optional<SchemeKey> fromArray(const Variant &key, QString *error);
    // The first three items of any array that starts with name, user ID, program code.
    static std::optional<SchemeKey> fromItems(const Variant &array, int nameIndex, int creatorIndex,
                                              int programmeIndex, QString *error);
};

} // namespace ravlinc::reportcounter
