/*
 * Maps an interface code page to a language code and builds "<install>/MultiLanguage/<code>/" from
 * it. The path is returned only if that directory exists. of() takes the install path and code
 * page from the server profile or the client profile.
 */
#include "i18n/LangDirectory.h"

#include "support/QuorvelIniC.h"
#include "support/QuorvelIniS.h"

#include <QDir>

namespace ravlinc {

namespace {

struct Language {
    const char *codePage;
    const char *code;
};

const Language languages[] = {
    {"936", "CHS"},
    {"950", "CHT"},
    {"437", "ENG"},
};

QString withSeparator(const QString &path)
{
    // Adds a native separator unless the path already ends in a slash or backslash, so "C:\App\"
    // is not doubled.
    return path.endsWith(u'/') || path.endsWith(u'\\') ? path : path + QDir::separator();
}

} // namespace

QString LangDirectory::languageCode(const QString &uiCodePage)
{
    for (const Language &language : languages)
        if (uiCodePage == QLatin1String(language.codePage))
            return QLatin1String(language.code);
    return {};
}

QString LangDirectory::forCodePage(const QString &installPath, const QString &uiCodePage)
{
    const QString code = languageCode(uiCodePage);
    // An empty install path or an unknown code page gives an empty result without touching the
    // file system.
    if (installPath.isEmpty() || code.isEmpty())
        return {};
    const QString directory = withSeparator(installPath) + QStringLiteral("MultiLanguage") + QDir::separator()
        + code + QDir::separator();
    return QDir(directory).exists() ? directory : QString();
}

QString LangDirectory::of(TDesignType designType)
{
    // Any design type other than dtServer reads the client profile.
    if (designType == dtServer) {
        const TQuorvelIniS profile;
        return forCodePage(profile.ServerPath(), profile.UICodePage());
    }
    const TQuorvelIniC profile;
    return forCodePage(profile.ClientPath(), profile.UICodePage());
}

} // namespace ravlinc
