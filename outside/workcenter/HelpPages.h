#pragma once
// Where the host's help pages are and how one is opened: "help/<code prefix>/<topic>.htm" in
// the installation folder, shown by the desktop's browser when there is a display.

#include <QUrl>

#include <functional>

namespace ravlinc::workcenter {

QUrl helpPageUrl(const QString &installationFolder, const QString &codePrefix, const QString &topic);

using HelpOpener = std::function<void(const QUrl &)>;
// Replaces how pages are opened (a test records them instead); an empty opener restores the
// desktop's.
void setHelpOpener(HelpOpener opener);
void openHelpPage(const QUrl &url);

} // namespace ravlinc::workcenter
