#pragma once
// The process-wide settings the windows change (hint pause, date and time separators, short date
// format). The plug-in holds them for its own windows; the host's settings are never touched.

#include <QString>

namespace ravlinc {

class PlatformSettings {
public:
    static QChar dateSeparator();
    static void setDateSeparator(QChar separator);
    static QChar timeSeparator();
    static void setTimeSeparator(QChar separator);
    static QString shortDateFormat();
    static void setShortDateFormat(const QString &format);
    // Milliseconds before a hint shows.
    static int hintPause();
    static void setHintPause(int milliseconds);
};

} // namespace ravlinc
