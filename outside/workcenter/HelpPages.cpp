/*
 * Builds help page URLs under the installation folder and opens them through one replaceable
 * opener. The opener is a function-local static shared by every call. setHelpOpener swaps it and
 * openHelpPage calls whichever is current, so a test can record the URLs instead of showing them.
 */
#include "HelpPages.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>

namespace ravlinc::workcenter {

namespace {

// Offscreen there is nobody to read the page.
void openOnDesktop(const QUrl &url)
{
    // Qt's "offscreen" and "minimal" platforms have no desktop to show a browser on, so the URL is
    // dropped there.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QDesktopServices::openUrl(url);
}

HelpOpener &currentOpener()
{
    // Created on first use; setHelpOpener and openHelpPage both reach this same instance.
    static HelpOpener opener = openOnDesktop;
    return opener;
}

QString safeName(const QString &text)
{
    QString name = text.trimmed();
    // Slashes go first, then "..": " ../a/b " trims to "../a/b", loses its slashes to become
    // "..ab", then loses ".." to become "ab".
    name.remove(u'/').remove(u'\\').remove(QLatin1String(".."));
    return name;
}

} // namespace

QUrl helpPageUrl(const QString &installationFolder, const QString &codePrefix, const QString &topic)
{
    const QString path = QDir(installationFolder)
                             .filePath(QStringLiteral("help/%1/%2.htm").arg(safeName(codePrefix), safeName(topic)));
    return QUrl::fromLocalFile(path);
}

void setHelpOpener(HelpOpener opener)
{
    // An empty std::function tests false, so passing one puts openOnDesktop back.
    currentOpener() = opener ? std::move(opener) : HelpOpener(openOnDesktop);
}

void openHelpPage(const QUrl &url)
{
    currentOpener()(url);
}

} // namespace ravlinc::workcenter
