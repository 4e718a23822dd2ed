/*
 * Lays out a demo installation under a home folder. prepare creates the client, server and data
 * folders, rewrites the registry file, writes each profile only when it is absent, then copies the
 * build's language files, stopping at the first failure with error set. The registry file points
 * at this build's lib folder. activate then exports the registry path and the home folder as
 * environment variables of this process.
 */
#include "host/DemoInstallation.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace ravlinc::host {

namespace {

const char kClientProfile[] = "[Client Components]\n"
                              "LangType=CHS\n"
                              "\n"
                              "[CodePage]\n"
                              "UICodePage=936\n"
                              "DBCodePage=936\n"
                              "\n"
                              "[Server Information]\n"
                              "ComputerName=127.0.0.1\n"
                              "ServerPort=211\n"
                              "SupportCallBack=0\n";

const char kServerProfile[] = "[CodePage]\n"
                              "UICodePage=936\n"
                              "DBCodePage=936\n"
                              "\n"
                              "[DBE Setting]\n"
                              "MainAlias=Vantor\n"
                              "MainDBType=SQLITE\n"
                              "MainDBName=company.db\n";

// The language folders of the build, each copied to the client's MultiLanguage folder.
const char *const kLanguageCodes[] = {"CHS", "CHT", "ENG"};

// A path as a .reg string value: backslashes and quotes escaped.
QString regText(const QString &text)
{
    // Backslashes are doubled before quotes are escaped, so a"b becomes a\"b; the reverse order
    // would turn it into a\\"b.
    QString escaped = text;
    return escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves any earlier file in place.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
}

} // namespace

DemoInstallation::DemoInstallation(QString home, QString buildDir)
    : m_home(std::move(home)), m_buildDir(std::move(buildDir))
{
}

QString DemoInstallation::defaultHome()
{
    const QString configured = qEnvironmentVariable("RAVLINC_HOME");
    // An empty RAVLINC_HOME counts as unset.
    return configured.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share/ravlinc/demo") : configured;
}

QString DemoInstallation::registryFile() const
{
    return m_home + QStringLiteral("/ravlinc.reg");
}

bool DemoInstallation::prepare(QStringList *notes, QString *error) const
{
    // mkpath also succeeds when the folder already exists, so repeated runs pass this step.
    for (const char *folder : {"client", "server", "data"}) {
        if (!QDir().mkpath(m_home + QLatin1Char('/') + QLatin1String(folder))) {
            *error = QStringLiteral("cannot create %1/%2").arg(m_home, QLatin1String(folder));
            return false;
        }
    }
    // Steps run in order and stop at the first failure, so a failed registry write leaves the
    // profiles and language files untouched. notes gains entries only from profiles actually
    // written.
    return writeRegistry(error)
        && writeProfileOnce(m_home + QStringLiteral("/client/QuorvelC.ini"), kClientProfile, notes, error)
        && writeProfileOnce(m_home + QStringLiteral("/server/QuorvelS.ini"), kServerProfile, notes, error)
        && copyLanguageFiles(error);
}

void DemoInstallation::activate() const
{
    qputenv("RAVLINC_REGISTRY", QFile::encodeName(registryFile()));
    qputenv("RAVLINC_HOME", QFile::encodeName(m_home));
}

bool DemoInstallation::writeRegistry(QString *error) const
{
    const QString lib = m_buildDir + QStringLiteral("/lib/");
    // The multi-argument arg fills %1 to %4 in one pass, so a path that itself contains %2 is not
    // substituted again. %4 appears twice, giving both class entries the same module path.
    const QString text =
        QStringLiteral("Windows Registry Editor Version 5.00\n\n"
                       "[HKEY_LOCAL_MACHINE\\Software\\XQT\\Quorvel]\n"
                       "\"ClientPath\"=\"%1\"\n"
                       "\"ServerPath\"=\"%2\"\n"
                       "\"ProfileType\"=\"0\"\n\n"
                       "[HKEY_CLASSES_ROOT\\ReportCounterS.dmReportCounter\\InprocServer32]\n"
                       "@=\"%3\"\n\n"
                       "[HKEY_CLASSES_ROOT\\VantorWorkCenter.Manager\\InprocServer32]\n"
                       "@=\"%4\"\n\n"
                       "[HKEY_CLASSES_ROOT\\InputDayC.Class1\\InprocServer32]\n"
                       "@=\"%4\"\n")
            .arg(regText(m_home + QStringLiteral("/client")), regText(m_home + QStringLiteral("/server")),
                 regText(lib + QStringLiteral("ReportCounterS.so")), regText(lib + QStringLiteral("VantorWorkCenter.so")));
    return writeFile(registryFile(), text.toUtf8(), error);
}

bool DemoInstallation::writeProfileOnce(const QString &path, const QByteArray &text, QStringList *notes,
                                        QString *error) const
{
    // An existing file, even an empty or edited one, is kept and not noted.
    if (QFile::exists(path))
        return true;
    if (!writeFile(path, text, error))
        return false;
    *notes << QStringLiteral("demo profile created: %1").arg(path);
    return true;
}

bool DemoInstallation::copyLanguageFiles(QString *error) const
{
    for (const char *code : kLanguageCodes) {
        const QDir source(m_buildDir + QStringLiteral("/languages/") + QLatin1String(code));
        // A language folder missing from the build is skipped without error; files already in the
        // target but absent from the source are left alone.
        if (!source.exists())
            continue;
        const QString target = m_home + QStringLiteral("/client/MultiLanguage/") + QLatin1String(code);
        if (!QDir().mkpath(target)) {
            *error = QStringLiteral("cannot create %1").arg(target);
            return false;
        }
        for (const QString &name : source.entryList(QDir::Files)) {
            QFile file(source.filePath(name));
            // writeFile fills error itself when it fails. Only a failed open leaves error empty,
            // so the read message is filled in here; this relies on error arriving empty.
            if (!file.open(QIODevice::ReadOnly) || !writeFile(target + QLatin1Char('/') + name, file.readAll(), error)) {
                if (error->isEmpty())
                    *error = QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString());
                return false;
            }
        }
    }
    return true;
}

} // namespace ravlinc::host
