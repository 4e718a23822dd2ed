/*
 * Checks the lenient profile reader: lookups that ignore case and surrounding spaces in section
 * and key names, the first of duplicate keys winning for single reads while whole-section reads
 * keep every line, integer parsing with range limits, encoding detection from byte order marks and
 * the system code page, and numbered warnings for skipped lines. One shared profile text exercises
 * most of these at once. Missing, empty or unreadable sources give an empty profile rather than an
 * error.
 */
#include "ReaderNoise.h"

#include "platform/system/IniFile.h"

#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using ravlinc::IniFile;
using ravlinc::parseProfileInteger;

namespace {

const char kProfile[] =
    "; installation profile\n"
    "[Server Information]\r\n"
    "  ComputerName =  host1;host2  \r\n"
    "computername=ignored duplicate\n"
    "ServerPort=211\n"
    "Quoted=\"  spaced  \"\n"
    "Half=\"open\n"
    "no equals sign here\n"
    "=no key\n"
    "[ WorkDLLPath ]\n"
    "a=D:\\pkg\n"
    "a=second a\n"
    "b=\n"
    "[broken\n"
    "lost=1\n"
    "[server information]\n"
    "Extra=merged\n";

IniFile profile()
{
    return IniFile::fromBytes(QByteArray(kProfile), 936);
}

} // namespace

TEST(IniFile, SingleReadsTrimFoldCaseAndTakeTheFirstDuplicate)
{
    const IniFile ini = profile();
    const struct {
        const char *section;
        const char *key;
        const char *expected;  // nullptr: absent
    } cases[] = {
        {"Server Information", "ComputerName", "host1;host2"},
        {"SERVER INFORMATION", " computername ", "host1;host2"},
        {"Server Information", "Quoted", "  spaced  "},
        {"Server Information", "Half", "\"open"},
        {"Server Information", "Extra", "merged"},
        {"workdllpath", "A", "D:\\pkg"},
        {"WorkDLLPath", "b", ""},
        {"Server Information", "no equals sign here", nullptr},
        {"Server Information", "lost", nullptr},
        {"broken", "lost", nullptr},
        {"Nowhere", "a", nullptr},
    };
    for (const auto &c : cases) {
        const auto value = ini.value(QString::fromUtf8(c.section), QString::fromUtf8(c.key));
        if (c.expected)
            EXPECT_EQ(value, QString::fromUtf8(c.expected)) << c.section << "/" << c.key;
        else
            EXPECT_FALSE(value.has_value()) << c.section << "/" << c.key;
    }
    // readString falls back to the given default when the section is absent.
    EXPECT_EQ(ini.readString("Nowhere", "a", "dflt"), QStringLiteral("dflt"));
}

TEST(IniFile, WholeSectionKeepsEveryLineInFileOrder)
{
    // Both "a" lines are kept in file order, unlike value(), which returns only the first.
    const auto entries = profile().sectionEntries("WorkDLLPath");
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].value, QStringLiteral("D:\\pkg"));
    EXPECT_EQ(entries[1].value, QStringLiteral("second a"));
    EXPECT_EQ(entries[2].key, QStringLiteral("b"));
    EXPECT_TRUE(profile().sectionEntries("missing").isEmpty());
    // The merged lower-case header adds no second name; the spelling of the first header is kept.
    EXPECT_EQ(profile().sections(), QStringList({"Server Information", "WorkDLLPath"}));
}

TEST(IniFile, BadLinesAreSkippedAndNamed)
{
    const QStringList warnings = profile().warnings();
    ASSERT_EQ(warnings.size(), 4) << warnings.join("; ").toStdString();
    EXPECT_TRUE(warnings[0].startsWith("line 8:"));
    EXPECT_TRUE(warnings[1].startsWith("line 9:"));
    EXPECT_TRUE(warnings[2].startsWith("line 14:"));
    EXPECT_TRUE(warnings[3].startsWith("line 15:"));
}

TEST(IniFile, Integers)
{
    const struct {
        const char *text;
        std::optional<int> value;
    } cases[] = {
        {"211", 211},           {" -5 ", -5},          {"+7", 7},
        {"$1F", 31},            {"0x10", 16},          {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},              {"2147483648", std::nullopt},
        {"99999999999999999999999", std::nullopt},     {"12abc", std::nullopt},
        {"", std::nullopt},     {"0x", std::nullopt},  {"1 2", std::nullopt},
        {"--1", std::nullopt},  {"٣", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseProfileInteger(QString::fromUtf8(c.text)), c.value) << c.text;
    const IniFile ini = IniFile::fromBytes("[s]\nbig=4294967296\nport=2110\n", 1252);
    // A value that fails to parse, here one too large for int, gives the default.
    EXPECT_EQ(ini.readInteger("s", "big", 300), 300);
    EXPECT_EQ(ini.readInteger("s", "port", 211), 2110);
    EXPECT_EQ(ini.readInteger("s", "none", 211), 211);
    EXPECT_EQ(ini.readInteger("s", "port", 211, 0, 65535), 2110);
    // With bounds given, a value outside them (2110 is above 2109) also gives the default.
    EXPECT_EQ(ini.readInteger("s", "port", 211, 0, 2109), 211);
}

TEST(IniFile, Encodings)
{
    const QString text = QStringLiteral("[代码]\n名称=中文\n");
    const QByteArray utf16 = QByteArray("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE).encode(text);
    const QByteArray utf16be = QByteArray("\xFE\xFF") + QStringEncoder(QStringEncoder::Utf16BE).encode(text);
    const QByteArray gbk("[\xB4\xFA\xC2\xEB]\n\xC3\xFB\xB3\xC6=\xD6\xD0\xCE\xC4\n");
    const QByteArray big5("[\xA5\x4E\xBD\x58]\n\xA6\x57\xBA\xD9=\xA4\xA4\xA4\xE5\n");
    const struct {
        QByteArray bytes;
        int systemCodePage;
    } cases[] = {
        {text.toUtf8(), 950},
        {QByteArray("\xEF\xBB\xBF") + text.toUtf8(), 950},
        {utf16, 1252},
        {utf16be, 1252},
        {gbk, 936},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IniFile::fromBytes(c.bytes, c.systemCodePage).readString("代码", "名称", ""), QStringLiteral("中文"));
    // Big5 bytes are decoded through the system code page 950, so the section and key are looked
    // up in traditional characters.
    EXPECT_EQ(IniFile::fromBytes(big5, 950).readString("代碼", "名稱", ""), QStringLiteral("中文"));
}

TEST(IniFile, MissingOrUnreadableFilesAreEmpty)
{
    QTemporaryDir dir;
    EXPECT_TRUE(IniFile::fromFile(dir.filePath("absent.ini"), 936).sections().isEmpty());
    // A directory reads as an empty profile, like a missing file.
    EXPECT_TRUE(IniFile::fromFile(dir.path(), 936).sections().isEmpty()) << "a directory";
    EXPECT_TRUE(IniFile::fromFile(QString(), 936).sections().isEmpty());
}

TEST(IniFile, EachSkippedLineIsNamedByItsNumber)
{
    const struct {
        QByteArray bytes;
        QStringList warnings;
    } cases[] = {
        {"k=1\n[s]\nok=1\n", {"line 1: entry outside a section"}},
        {"[s\nk=v\n[t]\nk=v\n", {"line 1: section header without \"]\"", "line 2: entry outside a section"}},
        {"[s]\r\n=v\r\n\r\nno equals\r\n", {"line 2: empty key", "line 4: no \"=\""}},
        {QByteArray("[\0]\n\0=\0", 8), {}},
        {"\xFF\xFE[", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IniFile::fromBytes(c.bytes, 950).warnings(), c.warnings) << c.bytes.toHex().toStdString();
}

TEST(IniFile, ArbitraryBytesGiveOneNumberedWarningAtMostPerLine)
{
    // The noise covers every byte value, so newlines and malformed lines occur; the check allows
    // at most one numbered warning per line, in increasing order.
    const QByteArray noise = ravlinc::test::noiseBytes(7919, 13);
    const QStringList warnings = IniFile::fromBytes(noise, 936).warnings();
    EXPECT_FALSE(warnings.isEmpty());
    ravlinc::test::expectOneNumberedWarningAtMostPerLine(warnings, noise);
}
