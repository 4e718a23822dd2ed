#pragma once
// The font a conversion mode asks for: the face and character set that draw the interface's
// script. Mode 4 of the traditional build, and modes without a rule, leave the font alone.

#include <QString>

#include <optional>

namespace ravlinc {

class TFont;

struct FontChoice {
    QString name;  // empty: the face stays
    int charset = 0;
};

// What `mode` sets on a system of `sysCodePage` ("936", "950", "437"); nothing for no change.
std::optional<FontChoice> FontPolicyFor(int mode, const QString &sysCodePage);
void ApplyFontPolicy(int mode, const QString &sysCodePage, TFont &font);

} // namespace ravlinc
