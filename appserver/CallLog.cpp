#include "CallLog.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

namespace ravlinc::appserver {

void logLine(const QString &text)
{
    const QByteArray line = (QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz ")) + text).toUtf8();
    std::fprintf(stdout, "%s\n", line.constData());
    std::fflush(stdout);
}

void logCall(const QString &peer, const QString &call, const QString &outcome, qint64 micros)
{
    logLine(QStringLiteral("%1 %2 -> %3 (%4 us)").arg(peer, call, QString(outcome).replace(QLatin1Char('\n'), QLatin1Char(' '))).arg(micros));
}

void logCallFromWorker(const QString &peer, const QString &call, const QString &outcome, qint64 micros)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [=] { logCall(peer, call, outcome, micros); }, Qt::QueuedConnection);
}

} // namespace ravlinc::appserver
