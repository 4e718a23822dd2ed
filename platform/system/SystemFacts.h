#pragma once
// What the operating system says about this machine and user. Tests and administrators can
// override the code page with RAVLINC_SYSTEM_CODEPAGE (936, 950, 1252, ...) and the login name
// with RAVLINC_LOGIN_NAME (set but empty means "no login name").

#include <QString>

namespace ravlinc {

class SystemFacts {
public:
    // The system ANSI code page: the active code page on Windows, elsewhere from the locale.
    static int ansiCodePage();
    // The ANSI code page a POSIX locale name stands for ("zh_CN.UTF-8" 936, "zh_TW.Big5" 950,
    // "en_US.UTF-8" 1252): GB encodings or zh_CN/zh_SG give 936, Big5 or zh_TW/zh_HK 950.
    static int codePageOfLocale(const QString &localeName);
    static QString loginName();
    static QString computerName();
    // Directories end with the platform's separator.
    static QString tempDirectory();
    static QString hostExecutableDirectory();
    static QString osVersion();
};

} // namespace ravlinc
