#include "MomentText.h"

#include <QDateTime>

#include <cmath>

namespace ravlinc::reportcounter {

namespace {
const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
constexpr double kMsPerDay = 86400000.0;
}

QString momentText(double days)
{
    if (!std::isfinite(days) || std::abs(days) > 3e6)
        return {};
    // A moment of the window has no zone: counted as UTC it meets no daylight-saving gap and
    // costs no look at the system's zone.
    const QDateTime dayZero(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    return dayZero.addMSecs(qint64(std::llround(days * kMsPerDay))).toString(kFormat);
}

QString nowText()
{
    return QDateTime::currentDateTime().toString(kFormat);
}

} // namespace ravlinc::reportcounter
