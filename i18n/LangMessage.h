#pragma once
// A message of a language file: the "Msg" attribute of the first element named after the message
// identifier. Any failure (no file, unreadable file, no entry, an identifier that is not a plain
// element name) answers the caller's default text.

#include <QString>

namespace ravlinc {

class LangMessage {
public:
    static QString read(const QString &fileName, const QString &id, const QString &defaultText);
};

} // namespace ravlinc
