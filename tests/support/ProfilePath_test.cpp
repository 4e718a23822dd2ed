/*
 * Tests how stored directory strings written with backslashes become paths on this platform:
 * resolution against an installation base, trailing separators, drive detection, and finding a
 * file in a folder whatever the case of its name.
 */
#include "support/ProfilePath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ravlinc;

TEST(ProfilePath, ResolvePath)
{
    const QString s = QDir::separator();
    const QString base = s + "opt" + s + "app" + s;
    // Drive paths, drive-relative paths and double-backslash server paths stay unchanged; a
    // leading backslash or a relative path is joined to the base with backslashes turned into this
    // platform's separator; empty text or a lone backslash gives the base itself.
    const struct {
        QString directory;
        QString resolved;
    } cases[] = {
        {"D:\\pkg\\", "D:\\pkg\\"},
        {"d:pkg", "d:pkg"},
        {"\\\\server\\share\\pkg\\", "\\\\server\\share\\pkg\\"},
        {"\\pkg2\\", base + "pkg2" + s},
        {"pkg3\\", base + "pkg3" + s},
        {"a\\b", base + "a" + s + "b"},
        {"", base},
        {"\\", base},
#ifndef Q_OS_WIN
        {"/abs/dir/", "/abs/dir/"},
        {"a/b/", "/opt/app/a/b/"},
#endif
    };
    for (const auto &c : cases)
        EXPECT_EQ(ResolvePath(c.directory, base), c.resolved) << c.directory.toStdString();
    // The base gets its separator added before joining, so opt/app with x gives opt/app/x.
    EXPECT_EQ(ResolvePath("x", s + "opt" + s + "app"), base + "x") << "a base without its separator";
}

TEST(ProfilePath, DirectoriesEndWithTheirSeparator)
{
    const QString s = QDir::separator();
    // IncludeTrailingSeparator appends a backslash on every platform and leaves an empty text
    // empty; NormalizeDirectory does the same for a drive path but gives a path without a drive
    // this platform's separators.
    EXPECT_EQ(IncludeTrailingSeparator("C:\\App"), QStringLiteral("C:\\App\\"));
    EXPECT_EQ(IncludeTrailingSeparator("C:\\App\\"), QStringLiteral("C:\\App\\"));
    EXPECT_EQ(IncludeTrailingSeparator(""), QString());
    EXPECT_EQ(NormalizeDirectory("C:\\App"), QStringLiteral("C:\\App\\"));
    EXPECT_EQ(NormalizeDirectory("opt\\app"), "opt" + s + "app" + s);
    EXPECT_EQ(NormalizeDirectory(""), QString());
    // A drive part is a letter and colon, or a double slash followed by a server name; a single
    // leading backslash, a bare double backslash or a colon after two characters do not count.
    EXPECT_TRUE(HasDrivePart("c:\\x"));
    EXPECT_TRUE(HasDrivePart("//server/share"));
    EXPECT_FALSE(HasDrivePart("\\x"));
    EXPECT_FALSE(HasDrivePart("\\\\"));
    EXPECT_FALSE(HasDrivePart("ab:c"));
}

TEST(ProfilePath, FindNameIgnoringCase)
{
    QTemporaryDir dir;
    QFile(dir.filePath("quorvelc.INI")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("QuorvelS.ini")).open(QIODevice::WriteOnly);
    EXPECT_EQ(FindNameIgnoringCase(dir.path(), "QuorvelS.ini"), QStringLiteral("QuorvelS.ini"));
#ifndef Q_OS_WIN
    // Only where file names are case-sensitive can the spelling on disk differ from the request;
    // the spelling on disk is what comes back.
    EXPECT_EQ(FindNameIgnoringCase(dir.path(), "QuorvelC.ini"), QStringLiteral("quorvelc.INI"));
#endif
    // When no file matches, or the folder does not exist, the requested name comes back unchanged.
    EXPECT_EQ(FindNameIgnoringCase(dir.path(), "Profile"), QStringLiteral("Profile"));
    EXPECT_EQ(FindNameIgnoringCase(dir.filePath("absent"), "Profile"), QStringLiteral("Profile"));
}
