/*
 * Checks the reader for registry export text: string, dword and byte values, escapes, key and
 * value names looked up without case, deletion entries, encodings with and without byte order
 * marks, implied parent keys, and numbered warnings for skipped lines. Malformed lines are skipped
 * with a warning and never end the read, so the well-formed values around them stay available.
 * Registry::system() is shown to follow the file named by RAVLINC_REGISTRY.
 */
#include "ReaderNoise.h"

#include "platform/system/Registry.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using ravlinc::Registry;
using ravlinc::RegistryValue;

namespace {

const QString kKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\XQT\\Quorvel");

const char kExport[] =
    "Windows Registry Editor Version 5.00\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\Software\\XQT\\Quorvel]\r\n"
    "\"ClientPath\"=\"C:\\\\Program Files\\\\XQT\\\\Client\"\r\n"
    "\"Quote\"=\"say \\\"hi\\\"\"\r\n"
    "\"ProfileType\"=dword:0000000a\r\n"
    "@=\"default\"\r\n"
    "\"Binary\"=hex:01,02,\\\r\n"
    "  03,04\r\n"
    "\"Gone\"=-\r\n"
    "\"NoEquals\" \"x\"\r\n"
    "\"Bad\"=dword:123456789\r\n"
    "\"Open=\"x\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\Software\\Other\r\n"
    "\"Lost\"=\"1\"\r\n"
    "[-HKEY_LOCAL_MACHINE\\Software\\Deleted]\r\n"
    "\"AlsoLost\"=\"1\"\r\n";

} // namespace

TEST(Registry, ReadsStringsDwordsAndEscapes)
{
    const Registry reg = Registry::fromBytes(kExport);
    EXPECT_TRUE(reg.hasKey(kKey));
    EXPECT_EQ(reg.text(kKey, "ClientPath"), QStringLiteral("C:\\Program Files\\XQT\\Client"));
    // The key path and the value name are both looked up without case.
    EXPECT_EQ(reg.text(kKey.toLower(), "CLIENTPATH"), reg.text(kKey, "ClientPath"));
    EXPECT_EQ(reg.text(kKey, "Quote"), QStringLiteral("say \"hi\""));
    const auto dword = reg.value(kKey, "ProfileType");
    ASSERT_TRUE(dword.has_value());
    EXPECT_EQ(dword->kind, RegistryValue::Kind::Dword);
    EXPECT_EQ(dword->dword, 10u);
    // A dword also carries decimal text, so "0000000a" reads as 10 through text() as well.
    EXPECT_EQ(dword->text, QStringLiteral("10"));
    // The empty name reads the default value, written as "@".
    EXPECT_EQ(reg.text(kKey, ""), QStringLiteral("default"));
    ASSERT_TRUE(reg.value(kKey, "Binary").has_value());
    // Plain hex data is kept with kind Other rather than as text.
    EXPECT_EQ(reg.value(kKey, "Binary")->kind, RegistryValue::Kind::Other);
    // A value written as "-" is a deletion and leaves no value.
    EXPECT_FALSE(reg.value(kKey, "Gone").has_value());
    EXPECT_FALSE(reg.value(kKey, "Missing").has_value());
    // A missing value reads as an empty string through text().
    EXPECT_EQ(reg.text(kKey, "Missing"), QString());
}

TEST(Registry, MalformedLinesAreSkippedAndNamed)
{
    const Registry reg = Registry::fromBytes(kExport);
    EXPECT_FALSE(reg.value(kKey, "NoEquals").has_value());
    EXPECT_FALSE(reg.value(kKey, "Bad").has_value());
    EXPECT_FALSE(reg.hasKey("HKEY_LOCAL_MACHINE\\Software\\Other"));
    // Key deletion headers create no key, and the values after them are dropped.
    EXPECT_FALSE(reg.hasKey("HKEY_LOCAL_MACHINE\\Software\\Deleted"));
    const QStringList warnings = reg.warnings();
    const QStringList expectedLines{"line 11:", "line 12:", "line 13:", "line 15:", "line 16:", "line 18:"};
    ASSERT_EQ(warnings.size(), expectedLines.size()) << warnings.join("; ").toStdString();
    for (int i = 0; i < warnings.size(); ++i)
        EXPECT_TRUE(warnings[i].startsWith(expectedLines[i])) << warnings[i].toStdString();
}

TEST(Registry, EncodingsTheEditorWrites)
{
    const QString text = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\XQT\\Quorvel]\r\n"
                                        "\"ClientPath\"=\"D:\\\\客户端\"\r\n");
    const QByteArray forms[] = {
        QByteArray("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE).encode(text),
        QByteArray("\xEF\xBB\xBF") + text.toUtf8(),
        text.toUtf8(),
    };
    // UTF-16LE with its mark, UTF-8 with a mark and UTF-8 without one must all give the same text.
    for (const QByteArray &bytes : forms)
        EXPECT_EQ(Registry::fromBytes(bytes).text(kKey, "ClientPath"), QStringLiteral("D:\\客户端"));
}

TEST(Registry, StringsWrittenAsBytes)
{
    const Registry reg = Registry::fromBytes("[K]\n"
                                             "\"Expand\"=hex(2):43,00,3a,00,5c,00,41,00,00,00\n"
                                             "\"Wrapped\"=hex(2):2f,00,6f,00,\\\n  70,00,74,00,00,00\n"
                                             "\"Plain\"=hex(1):89,5b,00,00\n"
                                             "\"Odd\"=hex(2):4g,00\n"
                                             "\"Dw\"=dword:0x1\n");
    EXPECT_EQ(reg.text("k", "Expand"), QStringLiteral("C:\\A"));
    EXPECT_EQ(reg.value("k", "Expand")->kind, RegistryValue::Kind::String);
    EXPECT_EQ(reg.text("k", "Wrapped"), QStringLiteral("/opt"));
    EXPECT_EQ(reg.text("k", "Plain"), QStringLiteral("安"));
    EXPECT_FALSE(reg.value("k", "Odd").has_value());
    EXPECT_FALSE(reg.value("k", "Dw").has_value());
    EXPECT_EQ(reg.warnings().size(), 2);
}

TEST(Registry, ParentsOfAWrittenKeyExist)
{
    // Only the deepest key is written; its parents must exist without a warning.
    const Registry reg = Registry::fromBytes("REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software\\XQT\\Quorvel\\Sub]\n");
    EXPECT_TRUE(reg.hasKey(kKey));
    EXPECT_TRUE(reg.hasKey("HKEY_LOCAL_MACHINE\\Software"));
    // Parents are whole path components, so "XQ", a prefix of "XQT", is no key.
    EXPECT_FALSE(reg.hasKey("HKEY_LOCAL_MACHINE\\Software\\XQ"));
    EXPECT_TRUE(reg.warnings().isEmpty());
}

TEST(Registry, MissingFileIsAnEmptyStore)
{
    QTemporaryDir dir;
    EXPECT_FALSE(Registry::fromFile(dir.filePath("none.reg")).hasKey(kKey));
    EXPECT_FALSE(Registry::fromFile(dir.path()).hasKey(kKey));
    QFile file(dir.filePath("q.reg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kExport);
    file.close();
    // Registry::system() reads the file this variable names; once it is unset, the key is no
    // longer found.
    qputenv("RAVLINC_REGISTRY", file.fileName().toLocal8Bit());
    EXPECT_TRUE(Registry::system().hasKey(kKey));
    qunsetenv("RAVLINC_REGISTRY");
    EXPECT_FALSE(Registry::system().hasKey(kKey));
}

TEST(Registry, EachSkippedLineIsNamedByItsNumber)
{
    const struct {
        QByteArray bytes;
        QStringList warnings;
    } cases[] = {
        {"\"v\"=\"1\"\n[k\n@=\"x\"\n",
         {"line 1: value outside a key", "line 2: malformed key", "line 3: value outside a key"}},
        {"[k]\n\"n\" \"x\"\n\"d\"=dword:zz\n", {"line 2: missing \"=\"", "line 3: malformed data"}},
        {"[k]\n\"b\"=hex:01,\\\n  02\n\"c\"\n", {"line 4: missing \"=\""}},
        {QByteArray("[k]\n\"\\", 6), {"line 2: malformed value name"}},
        {QByteArray("[k]\n\"a\"=hex:\\", 13), {}},
        {QByteArray("\xFF\xFE[", 3), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Registry::fromBytes(c.bytes).warnings(), c.warnings) << c.bytes.toHex().toStdString();
}

TEST(Registry, ArbitraryBytesGiveOneNumberedWarningAtMostPerLine)
{
    const QByteArray noise = ravlinc::test::noiseBytes(104729, 7);
    const QStringList warnings = Registry::fromBytes(noise).warnings();
    EXPECT_FALSE(warnings.isEmpty());
    ravlinc::test::expectOneNumberedWarningAtMostPerLine(warnings, noise);
}
