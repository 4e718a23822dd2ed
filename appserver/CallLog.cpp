#include "CallLog.h"

#include "RotatingLogFile.h"

#include "outside/reportcounter/MomentText.h"

#include <algorithm>
#include <cstdio>
#include <memory>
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
// Null: standard output.
std::unique_ptr<RotatingLogFile> g_logFile;

QString momentNow()
{
    return reportcounter::nowText() + QLatin1Char(' ');
}

// "peer call -> outcome (micros us)", appended piece by piece: formatting with arguments
// scans its pattern and builds a text per argument, once per call.
void appendCallText(QString &text, const CallLine &line)
{
    const qsizetype start = text.size();
    text += line.peer;
    text += QLatin1Char(' ');
    text += line.call;
    text += QLatin1StringView(" -> ");
    text += line.outcome;
    // A line break sent by a client (in a method name, say) or in an outcome would begin a
    // line that is no call.
    std::replace_if(text.begin() + start, text.end(), [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); },
                    QLatin1Char(' '));
    text += QLatin1StringView(" (");
    text += QString::number(line.micros);
    text += QLatin1StringView(" us)");
}

void write(const QByteArray &lines)
{
    if (g_logFile && g_logFile->write(lines))
        return;
    // Lines that the file did not take are not lost: standard output has them.
    std::fwrite(lines.constData(), 1, size_t(lines.size()), stdout);
    std::fflush(stdout);
}

} // namespace

bool logToFile(const QString &path, qint64 maxBytes, QString *error)
{
    auto file = std::make_unique<RotatingLogFile>(path, maxBytes);
    if (!file->open(error))
        return false;
    g_logFile = std::move(file);
    return true;
}

void logLine(const QString &text)
{
    write((momentNow() + text + QLatin1Char('\n')).toUtf8());
}

void logCall(const QString &peer, const QString &call, const QString &outcome, qint64 micros)
{
    QString text;
    appendCallText(text, {peer, call, outcome, micros});
    logLine(text);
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
    for (const CallLine &line : lines) {
        text += moment;
        appendCallText(text, line);
        text += QLatin1Char('\n');
    }
    write(text.toUtf8());
}

} // namespace ravlinc::appserver
