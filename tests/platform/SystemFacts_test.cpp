/*
 * Checks how system facts are derived: the code page chosen from a locale name, the
 * RAVLINC_SYSTEM_CODEPAGE override over LC_ALL, the RAVLINC_LOGIN_NAME override, and that the
 * reported directories exist and end with a separator. ScopedEnv changes one variable for a scope
 * and restores it on destruction.
 */
#include "platform/system/SystemFacts.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using ravlinc::SystemFacts;

namespace {

// Sets an environment variable for one test and puts the old state back.
class ScopedEnv {
public:
    // Records whether the variable was set and its old value before overwriting it, so a variable
    // that was unset becomes unset again rather than empty.
    ScopedEnv(const char *name, const QByteArray &value)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_wasSet;
    QByteArray m_old;
};

} // namespace

TEST(SystemFacts, CodePageOfLocale)
{
    const struct {
        const char *locale;
        int codePage;
    } cases[] = {
        {"zh_CN.UTF-8", 936}, {"zh_SG", 936},      {"en_US.GB18030", 936}, {"zh_CN.gbk", 936},
        {"zh_TW.UTF-8", 950}, {"zh_HK.Big5-HKSCS", 950}, {"en_US.BIG5", 950},   {"en_US.UTF-8", 1252},
        {"en_GB.UTF-8", 1252}, {"C", 1252},        {"", 1252},             {"de_DE@euro", 1252},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SystemFacts::codePageOfLocale(QString::fromLatin1(c.locale)), c.codePage) << c.locale;
}

TEST(SystemFacts, CodePageFollowsLocaleOrOverride)
{
    // An empty override comes first so that an override already in the environment cannot mask
    // LC_ALL. Scopes unwind in reverse order, so each one restores what the scope before it set.
    ScopedEnv noOverride("RAVLINC_SYSTEM_CODEPAGE", "");
    ScopedEnv all("LC_ALL", "zh_TW.UTF-8");
    EXPECT_EQ(SystemFacts::ansiCodePage(), 950);
    {
        ScopedEnv overridden("RAVLINC_SYSTEM_CODEPAGE", "936");
        EXPECT_EQ(SystemFacts::ansiCodePage(), 936);
    }
    ScopedEnv garbage("RAVLINC_SYSTEM_CODEPAGE", "99999999999999");
    // The number does not fit, so it counts as no override and LC_ALL's 950 applies.
    EXPECT_EQ(SystemFacts::ansiCodePage(), 950) << "a number too large is no override";
}

TEST(SystemFacts, LoginNameOverride)
{
    {
        ScopedEnv name("RAVLINC_LOGIN_NAME", "zhang.wei");
        EXPECT_EQ(SystemFacts::loginName(), QStringLiteral("zhang.wei"));
    }
    ScopedEnv empty("RAVLINC_LOGIN_NAME", "");
    // An override that is set but empty gives an empty login name.
    EXPECT_EQ(SystemFacts::loginName(), QString());
}

TEST(SystemFacts, DirectoriesEndWithSeparatorAndExist)
{
    for (const QString &dir : {SystemFacts::tempDirectory(), SystemFacts::hostExecutableDirectory()}) {
        EXPECT_TRUE(dir.endsWith(QDir::separator())) << dir.toStdString();
        EXPECT_TRUE(QFileInfo(dir).isDir()) << dir.toStdString();
    }
    EXPECT_FALSE(SystemFacts::computerName().isEmpty());
    EXPECT_FALSE(SystemFacts::osVersion().isEmpty());
}
