#pragma once
// Where the language files of an installation are: its directory, "MultiLanguage", and the code
// of the interface code page ("CHS", "CHT", "ENG"). Empty (bare file names, relative to the
// current directory) for a code page outside the table or a directory that does not exist.

#include "i18n/LangDesignType.h"

#include <QString>

namespace ravlinc {

class LangDirectory {
public:
    // Reads the client or the server profile.
    static QString of(TDesignType designType);
    // The directory for an installation directory and an interface code page ("936", ...).
    static QString forCodePage(const QString &installPath, const QString &uiCodePage);
    // "CHS", "CHT", "ENG"; empty outside the table.
    static QString languageCode(const QString &uiCodePage);
};

} // namespace ravlinc
