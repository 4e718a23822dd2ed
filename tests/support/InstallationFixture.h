#pragma once
// A throw-away installation for profile and logging tests: a temporary folder, a .reg file
// naming it through RAVLINC_REGISTRY, helpers to write profile files, and the edition put back.

#include "tests/common/EditionScope.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ravlinc::test {

class InstallationFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_savedRegistry = qgetenv("RAVLINC_REGISTRY");
    }
    void TearDown() override
    {
        qputenv("RAVLINC_REGISTRY", m_savedRegistry);
    }

    // A path inside the temporary folder, with this platform's separators.
    QString path(const QString &relative = QString()) const
    {
        return QDir::toNativeSeparators(m_dir.path() + QLatin1Char('/') + relative);
    }

    void writeFile(const QString &relative, const QByteArray &bytes) const
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // The text of a .reg file with the installation key and the given value lines.
    static QByteArray regText(const QByteArray &valueLines)
    {
        return "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\XQT\\Quorvel]\r\n" + valueLines;
    }

    // "\"Name\"=\"value\"" with the value escaped as the registry editor writes it.
    static QByteArray regString(const char *name, const QString &value)
    {
        QString escaped = value;
        escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        return QByteArray("\"") + name + "\"=\"" + escaped.toUtf8() + "\"\r\n";
    }

    // Makes the process registry the given value lines under the installation key.
    void useRegistry(const QByteArray &valueLines)
    {
        writeFile(QStringLiteral("installation.reg"), regText(valueLines));
        qputenv("RAVLINC_REGISTRY", path(QStringLiteral("installation.reg")).toLocal8Bit());
    }

    // The edition for the rest of the test; the one before it comes back after.
    void useEdition(const Edition &chosen) { m_edition.use(chosen); }

    QString readFile(const QString &file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QTemporaryDir m_dir;
    EditionScope m_edition{edition()};
    QByteArray m_savedRegistry;
};

} // namespace ravlinc::test
