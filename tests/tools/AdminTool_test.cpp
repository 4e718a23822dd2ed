/*
 * Runs ravlinc-admin directly: --help prints its commands to standard output, and an unknown
 * command exits 2 with a message on standard error.
 */
#include <QProcess>

#include <gtest/gtest.h>

TEST(AdminTool, HelpAndUsageErrors)
{
    QProcess p;
    p.start(RAVLINC_BIN_DIR "/ravlinc-admin", {"--help"});
    ASSERT_TRUE(p.waitForFinished());
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardOutput().contains("batch"));

    p.start(RAVLINC_BIN_DIR "/ravlinc-admin", {"no-such-command"});
    ASSERT_TRUE(p.waitForFinished());
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(p.readAllStandardError().contains("unknown command"));
}
