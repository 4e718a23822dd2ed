#include "MomentText.h"

#include <ravlinc/Variant.h>

#include <QDateTime>

namespace ravlinc::reportcounter {

namespace {
const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
}

QString momentText(double days)
{
    const QDateTime moment = Variant::dateTime(days).moment();
    return moment.isValid() ? moment.toString(kFormat) : QString();
}

QString nowText()
{
    return QDateTime::currentDateTime().toString(kFormat);
}

} // namespace ravlinc::reportcounter
