#include "CallLog.h"

#include "outside/reportcounter/MomentText.h"

#include <cstdio>
#include <vector>

namespace ravlinc::appserver {

namespace {

struct CallLine {
    QString peer;
    QString call;
    QString outcome;
    qint64 micros;
};

// Only the event loop's thread queues and writes them.
std::vector<CallLine> g_queuedLines;

QString momentNow()
{
    return reportcounter::nowText() + QLatin1Char(' ');
}

QString callText(const CallLine &line)
{
    return QStringLiteral("%1 %2 -> %3 (%4 us)")
        .arg(line.peer, line.call, QString(line.outcome).replace(QLatin1Char('\n'), QLatin1Char(' ')))
        .arg(line.micros);
}

void write(const QByteArray &lines)
{
    std::fwrite(lines.constData(), 1, size_t(lines.size()), stdout);
    std::fflush(stdout);
}

} // namespace

void logLine(const QString &text)
{
    write((momentNow() + text + QLatin1Char('\n')).toUtf8());
}

void logCall(const QString &peer, const QString &call, const QString &outcome, qint64 micros)
{
    logLine(callText({peer, call, outcome, micros}));
}

void queueCallLine(const QString &peer, const QString &call, const QString &outcome, qint64 micros)
{
    g_queuedLines.push_back({peer, call, outcome, micros});
}

void writeCallLines()
{
    const std::vector<CallLine> lines = std::exchange(g_queuedLines, {});
    if (lines.empty())
        return;
    const QString moment = momentNow();
    QString text;
    for (const CallLine &line : lines)
        text += moment + callText(line) + QLatin1Char('\n');
    write(text.toUtf8());
}

} // namespace ravlinc::appserver
