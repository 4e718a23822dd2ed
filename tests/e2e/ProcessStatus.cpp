/*
 * Reads a process's figures from Linux /proc. Each function opens one file or folder under
 * /proc/<pid> and parses it alone, so they share no state and may be called in any order. A
 * process that is gone gives 0 from residentKiB and openDescriptors, and -1 from processorTicks.
 */
#include "ProcessStatus.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace ravlinc::testing {

namespace {

QByteArray procFile(qint64 pid, const char *name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    // An unreadable file yields an empty array, which each caller turns into its own empty result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

qint64 residentKiB(qint64 pid)
{
    static const QRegularExpression resident(QStringLiteral("VmRSS:\\s+(\\d+) kB"));
    // The figure is in kB; with no VmRSS line in the text, captured(1) is empty and toLongLong
    // gives 0.
    return resident.match(QString::fromLatin1(procFile(pid, "status"))).captured(1).toLongLong();
}

int openDescriptors(qint64 pid)
{
    // There is one entry per open descriptor; QDir::System keeps the links to sockets, pipes and
    // devices that plain filters would drop.
    return int(QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size());
}

qint64 processorTicks(qint64 pid)
{
    // Fields 14 and 15 (utime, stime), counted after the command name in parentheses.
    const QByteArray stat = procFile(pid, "stat");
    // The command name may hold spaces and ')', so the split starts after its last ')' and the
    // space after it; state (field 3) becomes index 0, so utime and stime are indexes 11 and 12.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

} // namespace ravlinc::testing
