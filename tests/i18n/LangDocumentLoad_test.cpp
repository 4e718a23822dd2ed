/*
 * Tests how LangDocument::load reuses what it parsed: an unchanged file gives back the same
 * document object, a rewritten file is parsed again even when the new content has the same size
 * and follows at once, and a missing or broken file gives no document but is read again once it is
 * mended.
 */
#include "i18n/LangDocument.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ravlinc;

namespace {

class LangDocumentLoad : public ::testing::Test {
protected:
    // Truncate drops old bytes when the new text is shorter, and the file closes when it leaves
    // scope, before the next load.
    QString write(const QByteArray &text)
    {
        QFile file(m_fileName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return m_fileName;
    }

    static QString captionOf(const LangDocument::Parsed &parsed)
    {
        return parsed.document ? QString::fromUtf8(parsed.document->element(QStringLiteral("btnOk")).attribute("Caption").value())
                               : QString();
    }

    QTemporaryDir m_dir;
    // m_dir is declared first, so the temporary directory already exists when its path is built
    // here.
    QString m_fileName = m_dir.filePath(QStringLiteral("TfrmX.Lng"));
};

} // namespace

TEST_F(LangDocumentLoad, AnUnchangedFileIsParsedOnce)
{
    write("<TfrmX><btnOk Caption='OK'/></TfrmX>");
    const auto first = LangDocument::load(m_fileName);
    const auto second = LangDocument::load(m_fileName);
    ASSERT_TRUE(first.document);
    // Equal pointers show that the second load reused the first parse.
    EXPECT_EQ(first.document, second.document);
    EXPECT_EQ(captionOf(second), QStringLiteral("OK"));
}

TEST_F(LangDocumentLoad, AFileChangedOnDiskIsReadAgain)
{
    write("<TfrmX><btnOk Caption='OK'/></TfrmX>");
    ASSERT_EQ(captionOf(LangDocument::load(m_fileName)), QStringLiteral("OK"));
    write("<TfrmX><btnOk Caption='Confirm'/></TfrmX>");
    EXPECT_EQ(captionOf(LangDocument::load(m_fileName)), QStringLiteral("Confirm"));
    // The same size at once, as a rewrite within one tick of the file system's clock.
    write("<TfrmX><btnOk Caption='Approve'/></TfrmX>");
    EXPECT_EQ(captionOf(LangDocument::load(m_fileName)), QStringLiteral("Approve"));
}

TEST_F(LangDocumentLoad, AFailureIsReadAgainOnceMended)
{
    EXPECT_FALSE(LangDocument::load(m_fileName).document);  // not there yet
    write("<TfrmX><btnOk");
    const auto broken = LangDocument::load(m_fileName);
    EXPECT_FALSE(broken.document);
    EXPECT_FALSE(broken.error.isEmpty());
    write("<TfrmX><btnOk Caption='mended'/></TfrmX>");
    EXPECT_EQ(captionOf(LangDocument::load(m_fileName)), QStringLiteral("mended"));
}
