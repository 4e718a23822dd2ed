// Reading a file again through its kept descriptor sees what is under its name now: a rewrite
// in place, a file put in its place, a longer or an emptied file, and no file at all.
#include "platform/system/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ravlinc {
namespace {

class FileBytesTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QTemporaryDir m_dir;
};

TEST_F(FileBytesTest, ASecondReadSeesTheFileAsItIsNow)
{
    const QString profile = path("QuorvelC.ini");
    const QString replacement = path("new.ini");
    struct Change {
        const char *what;
        std::function<void()> make;
        QByteArray expected;
    };
    const std::vector<Change> changes{
        {"rewritten in place, same size", [&] { write(profile, "[A]\nx=2\n"); }, "[A]\nx=2\n"},
        {"grown past what was read", [&] { write(profile, QByteArray(10000, 'g')); }, QByteArray(10000, 'g')},
        {"emptied", [&] { write(profile, {}); }, {}},
        {"replaced by another file", [&] {
             write(replacement, "[B]\n");
             QFile::remove(profile);
             QFile::rename(replacement, profile);
         }, "[B]\n"},
    };
    write(profile, "[A]\nx=1\n");
    ASSERT_EQ(readFileBytes(profile), QByteArray("[A]\nx=1\n"));
    for (const Change &change : changes) {
        change.make();
        EXPECT_EQ(readFileBytes(profile), change.expected) << change.what;
    }
}

TEST_F(FileBytesTest, NoReadableFileGivesNothing)
{
    const QString gone = path("gone.reg");
    write(gone, "REGEDIT4\n");
    ASSERT_TRUE(readFileBytes(gone));
    QFile::remove(gone);
    EXPECT_FALSE(readFileBytes(gone));
    EXPECT_FALSE(readFileBytes(m_dir.path())) << "a folder";
    EXPECT_FALSE(readFileBytes(QString()));
    EXPECT_FALSE(readFileBytes(path("never.ini")));
}

} // namespace
} // namespace ravlinc
