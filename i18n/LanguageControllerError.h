#pragma once
// The failures of the language controller: a document that cannot be activated, or a reader
// asked for while no document is active.

#include <QString>

#include <stdexcept>

namespace ravlinc {

class LanguageControllerError : public std::runtime_error {
public:
    explicit LanguageControllerError(const QString &message) : std::runtime_error(message.toStdString()) {}

    static constexpr const char *kCannotFindFile = "Cannot Find File %1!";
    static constexpr const char *kNoActiveController = "No active LanguageController!";
};

} // namespace ravlinc
