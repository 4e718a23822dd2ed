/*
 * Checks that parsed results are cached per key and reused until the bytes for that key change. It
 * also checks that IniFile and Registry reads of a file see a rewrite even when the size stays the
 * same. A counting parse functor records how often parsing really happens.
 */
#include "platform/system/IniFile.h"
#include "platform/system/ParsedFileCache.h"
#include "platform/system/Registry.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using ravlinc::IniFile;
using ravlinc::ParsedFileCache;
using ravlinc::Registry;

namespace {

struct CountingParse {
    int *calls;
    // Counts each call through the shared counter and returns the bytes as Latin-1 text.
    QString operator()(const QByteArray &bytes) const
    {
        ++*calls;
        return QString::fromLatin1(bytes);
    }
};

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

TEST(ParsedFileCache, ParsesAgainOnlyWhenTheBytesOfAKeyChange)
{
    ParsedFileCache<QString> cache;
    int calls = 0;
    const CountingParse parse{&calls};
    EXPECT_EQ(cache.parsed(QStringLiteral("a"), "one", parse), QStringLiteral("one"));
    EXPECT_EQ(cache.parsed(QStringLiteral("a"), QByteArray("one"), parse), QStringLiteral("one"));
    // The second call with the same key and equal bytes returns the cached result without parsing.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cache.parsed(QStringLiteral("a"), "two", parse), QStringLiteral("two"));
    // The same bytes under a new key still parse, so entries are kept per key: three parses in
    // all.
    EXPECT_EQ(cache.parsed(QStringLiteral("b"), "two", parse), QStringLiteral("two"));
    EXPECT_EQ(calls, 3);
}

// A rewrite of the same size right after a read keeps size and, often, the timestamp.
TEST(ParsedFileCache, ProfilesAndRegistryFilesRewrittenAtOnceAreReadAfresh)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("QuorvelC.ini"));
    writeFile(ini, "[Client Components]\nLangType=ENG\n");
    EXPECT_EQ(IniFile::fromFile(ini, 1252).readString(QStringLiteral("Client Components"), QStringLiteral("LangType"), {}),
              QStringLiteral("ENG"));
    // "ENG" and "CHS" have the same length, so the file keeps its size, yet the new value must be
    // read.
    writeFile(ini, "[Client Components]\nLangType=CHS\n");
    EXPECT_EQ(IniFile::fromFile(ini, 1252).readString(QStringLiteral("Client Components"), QStringLiteral("LangType"), {}),
              QStringLiteral("CHS"));

    const QString reg = dir.filePath(QStringLiteral("registry.reg"));
    const QString key = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\XQT\\Quorvel");
    writeFile(reg, "[HKEY_LOCAL_MACHINE\\Software\\XQT\\Quorvel]\n\"ClientPath\"=\"/one\"\n");
    EXPECT_EQ(Registry::fromFile(reg).text(key, QStringLiteral("ClientPath")), QStringLiteral("/one"));
    writeFile(reg, "[HKEY_LOCAL_MACHINE\\Software\\XQT\\Quorvel]\n\"ClientPath\"=\"/two\"\n");
    EXPECT_EQ(Registry::fromFile(reg).text(key, QStringLiteral("ClientPath")), QStringLiteral("/two"));
    QFile::remove(reg);
    // After removal the file reads as an empty registry, not as the last content read.
    EXPECT_FALSE(Registry::fromFile(reg).hasKey(key));
}
