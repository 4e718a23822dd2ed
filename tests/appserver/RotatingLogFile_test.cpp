// The service's log file stays within its bound, keeps one older file, and never splits lines.
#include "appserver/RotatingLogFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ravlinc::appserver;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(RotatingLogFile, StartsANewFileWhenTheNextLinesWouldPassTheBound)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("serve.log"));
    RotatingLogFile log(path, 20);
    QString error;
    ASSERT_TRUE(log.open(&error)) << error.toStdString();
    for (const char *line : {"first line\n", "second\n", "third line\n", "fourth\n"})
        ASSERT_TRUE(log.write(line));
    EXPECT_EQ(contents(path), "third line\nfourth\n");
    EXPECT_EQ(contents(path + QStringLiteral(".1")), "first line\nsecond\n");
    // Lines larger than the bound still go whole into a file of their own.
    ASSERT_TRUE(log.write(QByteArray(30, 'x') + '\n'));
    EXPECT_EQ(contents(path), QByteArray(30, 'x') + '\n');
    EXPECT_EQ(contents(path + QStringLiteral(".1")), "third line\nfourth\n");
}

TEST(RotatingLogFile, SaysWhyItCannotOpen)
{
    RotatingLogFile log(QStringLiteral("/nonexistent-folder/serve.log"), 1000);
    QString error;
    EXPECT_FALSE(log.open(&error));
    EXPECT_TRUE(error.contains(QLatin1String("/nonexistent-folder/serve.log")));
}
