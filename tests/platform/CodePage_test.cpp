/*
 * Checks conversion between Unicode text and Windows code-page bytes in both directions, the
 * lossless flag that reports characters replaced by question marks, tolerance of malformed input,
 * the fallback for unknown code pages and the UTF-8 check. Each table row is encoded and compared,
 * and then the bytes are decoded back and compared with the text.
 */
#include "platform/system/CodePage.h"

#include <gtest/gtest.h>

using ravlinc::CodePage;

namespace {

struct Mapping {
    int codePage;
    const char16_t *text;
    const char *bytes;
};

// Characters whose bytes differ between the Windows tables and other tables of the same name.
const Mapping kMappings[] = {
    {936, u"中文", "\xD6\xD0\xCE\xC4"},
    {936, u"€", "\x80"},  // Windows' GBK keeps the euro at 0x80
    {950, u"中文", "\xA4\xA4\xA4\xE5"},
    {950, u"€", "\xA3\xE1"},
    {437, u"é─", "\x82\xC4"},
    {1252, u"€é", "\x80\xE9"},
    {65001, u"中", "\xE4\xB8\xAD"},
    {1200, u"A中", "A\x00\x2D\x4E"},
};

} // namespace

TEST(CodePage, WindowsTablesBothWays)
{
    for (const Mapping &m : kMappings) {
        const QString text = QString::fromUtf16(m.text);
        // The code page 1200 bytes hold a zero byte, so strlen would stop early; their length of 4
        // is given explicitly.
        const QByteArray bytes(m.bytes, m.codePage == 1200 ? 4 : qsizetype(strlen(m.bytes)));
        // Starts false so that the following EXPECT_TRUE proves fromUnicode set it.
        bool lossless = false;
        EXPECT_EQ(CodePage::fromUnicode(text, m.codePage, &lossless), bytes) << m.codePage;
        EXPECT_TRUE(lossless) << m.codePage;
        EXPECT_EQ(CodePage::toUnicode(bytes, m.codePage), text) << m.codePage;
    }
}

TEST(CodePage, CharactersTheCodePageLacksBecomeQuestionMarks)
{
    // Starts true so that EXPECT_FALSE proves it was cleared; each later call sets the reused flag
    // again, which is why it reads true after the GBK call.
    bool lossless = true;
    EXPECT_EQ(CodePage::fromUnicode(QStringLiteral("a中b"), 1252, &lossless), QByteArray("a?b"));
    EXPECT_FALSE(lossless);
    EXPECT_EQ(CodePage::fromUnicode(QStringLiteral("中"), 437, &lossless), QByteArray("?"));
    EXPECT_FALSE(lossless);
    EXPECT_EQ(CodePage::fromUnicode(QStringLiteral("é"), 936, &lossless).size(), 2) << "GBK holds é";
    EXPECT_TRUE(lossless);
}

TEST(CodePage, MalformedBytesNeverFail)
{
    // A lead byte at the end, and bytes that no table maps.
    EXPECT_FALSE(CodePage::toUnicode(QByteArray("ab\xD6"), 936).isEmpty());
    EXPECT_FALSE(CodePage::toUnicode(QByteArray("\xFF\xFF\x80"), 950).isEmpty());
    // Three bytes under code page 1200 leave one byte unpaired, so only the first character is
    // checked.
    EXPECT_EQ(CodePage::toUnicode(QByteArray("A\0B", 3), 1200).left(1), QStringLiteral("A")) << "an odd byte";
    // A multi-byte sequence cut short decodes to exactly one character rather than failing.
    EXPECT_EQ(CodePage::toUnicode(QByteArray("\xE4\xB8"), 65001).size(), 1) << "a cut sequence";
    EXPECT_EQ(CodePage::toUnicode(QByteArray(), 936), QString());
    EXPECT_EQ(CodePage::fromUnicode(QString(), 936), QByteArray());
}

TEST(CodePage, UnsupportedCodePagesConvertAsWestern)
{
    EXPECT_FALSE(CodePage::isSupported(12345));
    EXPECT_TRUE(CodePage::isSupported(950));
    // 12345 is unsupported, so the text converts as code page 1252 would.
    EXPECT_EQ(CodePage::fromUnicode(QStringLiteral("é"), 12345), QByteArray("\xE9"));
}

TEST(CodePage, Utf8Validity)
{
    EXPECT_TRUE(CodePage::isValidUtf8(QByteArray("plain")));
    EXPECT_TRUE(CodePage::isValidUtf8(QByteArray("\xE4\xB8\xAD")));
    EXPECT_FALSE(CodePage::isValidUtf8(QByteArray("\xD6\xD0")));
}
