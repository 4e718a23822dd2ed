/*
 * Answers questions about the machine and the current user, first from an environment override
 * when one is set and otherwise from the operating system. On POSIX the ANSI code page comes from
 * the locale environment variables through codePageOfLocale, which tries the codeset after the dot
 * before the territory prefix. On Windows the active code page is asked. On POSIX the login name
 * is cached per effective user id behind a mutex. Directory answers pass through
 * withTrailingSeparator, so they use native separators and end in one separator.
 */
#include "SystemFacts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

#include <map>
#include <mutex>

namespace ravlinc {

namespace {

// Fragments are written in lower case because they are matched as prefixes of the lowered locale
// name or of its codeset.
struct LocaleRule {
    const char *fragment;  // compared without regard to case
    int codePage;
};

// The encoding part decides first, then the territory.
constexpr LocaleRule kCodesetRules[] = {
    {"gb", 936},  // GB2312, GBK, GB18030
    {"big5", 950},
};
constexpr LocaleRule kTerritoryRules[] = {
    {"zh_cn", 936},
    {"zh_sg", 936},
    {"zh_tw", 950},
    {"zh_hk", 950},
};
// The code page for any locale that no rule matches, including an empty locale name.
constexpr int kOtherLocales = 1252;

QString withTrailingSeparator(QString dir)
{
    dir = QDir::toNativeSeparators(dir);
    if (!dir.endsWith(QDir::separator()))
        dir += QDir::separator();
    return dir;
}

// The first non-empty of the POSIX locale variables, taken in their order of priority; empty when
// none is set.
QString posixLocaleName()
{
    for (const char *name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

} // namespace

// Example: "zh_TW.Big5" lowers to "zh_tw.big5", whose codeset "big5" matches a codeset rule and
// gives 950. "zh_CN.UTF-8" has the codeset "utf-8", which matches no codeset rule, so its prefix
// "zh_cn" gives 936.
int SystemFacts::codePageOfLocale(const QString &localeName)
{
    const QString folded = localeName.toLower();
    const qsizetype dot = folded.indexOf(QLatin1Char('.'));
    // Without a dot the codeset is empty, and only the territory rules can match.
    const QString codeset = dot < 0 ? QString() : folded.mid(dot + 1);
    for (const LocaleRule &rule : kCodesetRules)
        if (codeset.startsWith(QLatin1String(rule.fragment)))
            return rule.codePage;
    for (const LocaleRule &rule : kTerritoryRules)
        if (folded.startsWith(QLatin1String(rule.fragment)))
            return rule.codePage;
    return kOtherLocales;
}

int SystemFacts::ansiCodePage()
{
    bool ok = false;
    // A value that is not a whole number, or is zero or negative, is ignored, and the system is
    // asked instead.
    const int overridden = qEnvironmentVariable("RAVLINC_SYSTEM_CODEPAGE").trimmed().toInt(&ok);
    if (ok && overridden > 0)
        return overridden;
#ifdef Q_OS_WIN
    return int(GetACP());
#else
    return codePageOfLocale(posixLocaleName());
#endif
}

QString SystemFacts::loginName()
{
    if (qEnvironmentVariableIsSet("RAVLINC_LOGIN_NAME"))
        return qEnvironmentVariable("RAVLINC_LOGIN_NAME");
#ifdef Q_OS_WIN
    wchar_t buffer[257];
    DWORD size = 257;
    // On success, size counts the terminating null, so the name's length is one less.
    if (GetUserNameW(buffer, &size) && size > 0)
        return QString::fromWCharArray(buffer, int(size) - 1);
    return qEnvironmentVariable("USERNAME");
#else
    // An account's name does not change while the program runs: the user database (a file
    // read through the name service on every call) is asked once per user id.
    static std::mutex mutex;
    static std::map<uid_t, QString> names;
    const uid_t user = geteuid();
    const std::lock_guard lock(mutex);
    auto found = names.find(user);
    if (found == names.end()) {
        const passwd *pw = getpwuid(user);
        // An account that is not found is cached as an empty name, so every later call falls back
        // to the USER variable.
        found = names.emplace(user, pw ? QString::fromLocal8Bit(pw->pw_name) : QString()).first;
    }
    return found->second.isEmpty() ? qEnvironmentVariable("USER") : found->second;
#endif
}

QString SystemFacts::computerName()
{
    return QSysInfo::machineHostName();
}

QString SystemFacts::tempDirectory()
{
    return withTrailingSeparator(QDir::tempPath());
}

QString SystemFacts::hostExecutableDirectory()
{
    if (QCoreApplication::instance())
        return withTrailingSeparator(QCoreApplication::applicationDirPath());
#ifdef Q_OS_LINUX
    // Before the application object exists: the kernel's link to our executable.
    return withTrailingSeparator(QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).path());
#else
    return withTrailingSeparator(QDir::currentPath());
#endif
}

QString SystemFacts::osVersion()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelType() + QLatin1Char(' ')
        + QSysInfo::kernelVersion() + QLatin1Char(')');
}

} // namespace ravlinc
