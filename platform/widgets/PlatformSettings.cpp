/*
 * Keeps the settings in one process-wide Values record. Each getter and setter reads or writes one
 * of its fields.
 */
#include "platform/widgets/PlatformSettings.h"

namespace ravlinc {

namespace {

struct Values {
    QChar dateSeparator = QLatin1Char('/');
    QChar timeSeparator = QLatin1Char(':');
    QString shortDateFormat = QStringLiteral("yyyy/MM/dd");
    int hintPause = 500;
};

Values &values()
{
    // A function-local static is built on first use, with the defaults above.
    static Values v;
    return v;
}

} // namespace

QChar PlatformSettings::dateSeparator() { return values().dateSeparator; }
void PlatformSettings::setDateSeparator(QChar separator) { values().dateSeparator = separator; }
QChar PlatformSettings::timeSeparator() { return values().timeSeparator; }
void PlatformSettings::setTimeSeparator(QChar separator) { values().timeSeparator = separator; }
QString PlatformSettings::shortDateFormat() { return values().shortDateFormat; }
void PlatformSettings::setShortDateFormat(const QString &format) { values().shortDateFormat = format; }
int PlatformSettings::hintPause() { return values().hintPause; }
// Negative pauses are clamped to zero: -100 becomes 0.
void PlatformSettings::setHintPause(int milliseconds) { values().hintPause = qMax(0, milliseconds); }

} // namespace ravlinc
