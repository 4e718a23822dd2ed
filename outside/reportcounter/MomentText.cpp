#include "MomentText.h"

#include <ravlinc/Variant.h>

#include <QDateTime>

#include <ctime>

namespace ravlinc::reportcounter {

namespace {

struct Fields {
    int year, month, day, hour, minute, second, millisecond;
};

void putDigits(QChar *&out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i, value /= 10)
        out[i] = QLatin1Char(char('0' + value % 10));
    out += width;
}

// Written digit by digit: the server writes several per job, and Qt's date formatting parses
// its format text and looks at the system's zone each time.
QString format(const Fields &f)
{
    const struct {
        char before;  // 0: none
        int value;
        int width;
    } parts[] = {{0, f.year, 4},      {'-', f.month, 2},  {'-', f.day, 2},  {' ', f.hour, 2},
                 {':', f.minute, 2}, {':', f.second, 2}, {'.', f.millisecond, 3}};
    QString text(23, Qt::Uninitialized);
    QChar *out = text.data();
    for (const auto &part : parts) {
        if (part.before)
            *out++ = QLatin1Char(part.before);
        putDigits(out, part.value, part.width);
    }
    return text;
}

} // namespace

QString momentText(double days)
{
    const QDateTime moment = Variant::dateTime(days).moment();
    if (!moment.isValid())
        return {};
    const QDate d = moment.date();
    const QTime t = moment.time();
    return format({d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()});
}

QString nowText()
{
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const std::time_t seconds = std::time_t(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return format({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                   local.tm_sec, int(ms % 1000)});
}

} // namespace ravlinc::reportcounter
