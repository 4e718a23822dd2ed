// The demo installation: created on first use, profiles kept, the build's files refreshed.

#include "host/DemoInstallation.h"

#include "platform/system/Registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ravlinc::host::test {
namespace {

// Reads the whole file. If the file cannot be opened it returns an empty array, so a missing file
// makes the `contains` and `startsWith` checks below fail instead of throwing.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first, so tests can place files deep inside the temporary trees.
// `ASSERT_TRUE` in a void helper returns only from this helper, not from the calling test.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Each test gets two fresh temporary directories, one as the installation's home and one as the
// build tree. Both are removed when the fixture is destroyed.
class DemoInstallationTest : public ::testing::Test {
protected:
    QString home() const { return m_home.path(); }
    QString build() const { return m_build.path(); }

private:
    QTemporaryDir m_home;
    QTemporaryDir m_build;
};

TEST_F(DemoInstallationTest, FirstUseCreatesRegistryAndProfiles)
{
    const DemoInstallation installation(home(), build());
    QStringList notes;
    QString error;
    ASSERT_TRUE(installation.prepare(&notes, &error)) << error.toStdString();
    // A fresh home gives two notes. The next test, where a client profile and a registry file
    // already exist, expects only one.
    EXPECT_EQ(notes.size(), 2);
    // The registry is read back from the file the installation names, and it must load without
    // warnings.
    const Registry registry = Registry::fromFile(installation.registryFile());
    EXPECT_TRUE(registry.warnings().isEmpty()) << registry.warnings().join('\n').toStdString();
    EXPECT_EQ(registry.text(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\XQT\\Quorvel"), QStringLiteral("ClientPath")),
              home() + QStringLiteral("/client"));
    // Both class names must resolve to the same library inside the build tree.
    for (const char *hostClass : {"VantorWorkCenter.Manager", "InputDayC.Class1"})
        EXPECT_EQ(registry.text(QStringLiteral("HKEY_CLASSES_ROOT\\%1\\InprocServer32").arg(QLatin1String(hostClass)),
                                QString()),
                  build() + QStringLiteral("/lib/VantorWorkCenter.so"))
            << hostClass;
    EXPECT_EQ(registry.text(QStringLiteral("HKEY_CLASSES_ROOT\\ReportCounterS.dmReportCounter\\InprocServer32"), QString()),
              build() + QStringLiteral("/lib/ReportCounterS.so"));
    // The profiles are written under home, not under the build tree.
    EXPECT_TRUE(contents(home() + QStringLiteral("/client/QuorvelC.ini")).contains("ComputerName=127.0.0.1"));
    EXPECT_TRUE(contents(home() + QStringLiteral("/server/QuorvelS.ini")).contains("MainDBType=SQLITE"));
    EXPECT_TRUE(QDir(home() + QStringLiteral("/data")).exists());
}

TEST_F(DemoInstallationTest, ProfilesAreKeptAndTheBuildsFilesRefreshed)
{
    const QString client = home() + QStringLiteral("/client/QuorvelC.ini");
    // The user's own client profile must come through untouched, while the stale registry and the
    // older language file must be replaced.
    write(client, "[CodePage]\nUICodePage=437\n");
    write(home() + QStringLiteral("/ravlinc.reg"), "stale");
    // The newer copy in the build tree is the one expected in home afterwards.
    write(build() + QStringLiteral("/languages/ENG/TfrmRavlin.Lng"), "new");
    write(home() + QStringLiteral("/client/MultiLanguage/ENG/TfrmRavlin.Lng"), "old");
    QStringList notes;
    QString error;
    ASSERT_TRUE(DemoInstallation(home(), build()).prepare(&notes, &error)) << error.toStdString();
    EXPECT_EQ(notes.size(), 1);
    EXPECT_EQ(contents(client), "[CodePage]\nUICodePage=437\n");
    // The "stale" registry is rewritten, which shows as the .reg header at its start.
    EXPECT_TRUE(contents(home() + QStringLiteral("/ravlinc.reg")).startsWith("Windows Registry Editor"));
    EXPECT_EQ(contents(home() + QStringLiteral("/client/MultiLanguage/ENG/TfrmRavlin.Lng")), "new");
    // Languages the build does not have are skipped quietly.
    EXPECT_FALSE(QDir(home() + QStringLiteral("/client/MultiLanguage/CHS")).exists());
}

TEST_F(DemoInstallationTest, UnwritableHomeSaysWhy)
{
    // A regular file sits where the home folder should be, so nothing can be created under it. The
    // error text must then name that path.
    write(home() + QStringLiteral("/blocked"), "a file, not a folder");
    QStringList notes;
    QString error;
    EXPECT_FALSE(DemoInstallation(home() + QStringLiteral("/blocked"), build()).prepare(&notes, &error));
    EXPECT_TRUE(error.contains(QLatin1String("blocked"))) << error.toStdString();
}

} // namespace
} // namespace ravlinc::host::test
