/*
 * Maps code pages and language names to a HostLanguage. Names are found in a fixed table, while
 * code pages are decided by ordered rules.
 */
#include "HostLanguage.h"

namespace ravlinc::workcenter {

namespace {

struct LanguageName {
    const char *name;
    HostLanguage language;
};

constexpr LanguageName kLanguageNames[] = {
    {"zh_CN", HostLanguage::Simplified},  {"936", HostLanguage::Simplified},
    {"zh_TW", HostLanguage::Traditional}, {"950", HostLanguage::Traditional},
    {"en", HostLanguage::English},        {"437", HostLanguage::English},
};

} // namespace

HostLanguage languageForCodePages(const QString &dbCodePage, const QString &uiCodePage)
{
    // The interface page 437 is checked before the database page, so ("936", "437") gives English.
    if (uiCodePage.trimmed() == QLatin1String("437"))
        return HostLanguage::English;
    const QString db = dbCodePage.trimmed();
    if (db == QLatin1String("950"))
        return HostLanguage::Traditional;
    if (db == QLatin1String("936"))
        return HostLanguage::Simplified;
    // A database in neither Chinese code page: answer in the interface's script (no conversion).
    return uiCodePage.trimmed() == QLatin1String("950") ? HostLanguage::Traditional : HostLanguage::Simplified;
}

// Compares the trimmed name, ignoring case, with each table entry in order: "EN " gives English,
// "fr" gives nothing.
std::optional<HostLanguage> languageNamed(const QString &name)
{
    for (const LanguageName &entry : kLanguageNames) {
        if (name.trimmed().compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.language;
    }
    return std::nullopt;
}

} // namespace ravlinc::workcenter
