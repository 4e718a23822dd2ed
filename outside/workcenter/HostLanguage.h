#pragma once
// The language of the host's texts. The host answers in the script of the database code page,
// which the plug-in then converts once to the interface code page; an English interface
// gets English texts.

#include <QString>

#include <optional>

namespace ravlinc::workcenter {

enum class HostLanguage { Simplified, Traditional, English };

// Code pages as the client profile writes them ("936", "950", "437").
HostLanguage languageForCodePages(const QString &dbCodePage, const QString &uiCodePage);

// "zh_CN", "zh_TW", "en" (any case; "936", "950", "437" as well); nothing for another text.
std::optional<HostLanguage> languageNamed(const QString &name);

} // namespace ravlinc::workcenter
