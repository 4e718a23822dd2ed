#pragma once
// The demo installation of this build under RAVLINC_HOME (default ~/.local/share/ravlinc/demo):
// the registry file naming this build's modules, the client and server profiles, the
// language files and the folder of the company database. The profiles are written once and
// then left to the administrator; the registry file and the language files are refreshed on
// every run, since they belong to the build.

#include <QString>
#include <QStringList>

namespace ravlinc::host {

class DemoInstallation {
public:
    DemoInstallation(QString home, QString buildDir);

    // RAVLINC_HOME, else ~/.local/share/ravlinc/demo.
    static QString defaultHome();

    // Creates what is missing and refreshes what belongs to the build; notes says what was
    // created. False with the reason when a file cannot be written.
    bool prepare(QStringList *notes, QString *error) const;
    // Points this process at the installation (RAVLINC_REGISTRY, RAVLINC_HOME).
    void activate() const;

    QString registryFile() const;
    QString home() const { return m_home; }

private:
    bool writeRegistry(QString *error) const;
    bool writeProfileOnce(const QString &path, const QByteArray &text, QStringList *notes, QString *error) const;
    bool copyLanguageFiles(QString *error) const;

    QString m_home;
    QString m_buildDir;
};

} // namespace ravlinc::host
