#include "JobRecord.h"

namespace ravlinc::reportcounter {

namespace {

constexpr int kSmallestHeader = 9;

// The items of a one-dimensional array in index order, read without an index check per item.
using Items = QVector<Variant>;

// Header items are numbered from 1 whatever the array's lower bound.
const Variant &headerItem(const Items &header, int number)
{
    static const Variant missing;
    return number <= header.size() ? header[number - 1] : missing;
}

// Item n of the record, counted from its lower bound; empty when absent.
Variant recordItem(const Items &record, int n)
{
    return n < record.size() ? record[n] : Variant();
}

int intItem(const Items &header, int number)
{
    return int(headerItem(header, number).toInt());
}

QString textItem(const Items &header, int number)
{
    return headerItem(header, number).toString();
}

// A moment the tables can keep: finite, within the years 1 to 9999.
bool isKeptMoment(double days)
{
    return Variant::dateTime(days).moment().isValid();
}

void readNotification(const Variant &item, JobRecord &job)
{
    if (item.type() == Variant::Type::Int)
        job.alarm = int(item.toInt());
    else
        job.notify = item.toString();
}

} // namespace

std::optional<JobRecord> JobRecord::read(const Variant &record, QString *error)
{
    auto refuse = [error](const QString &reason) {
        *error = reason;
        return std::nullopt;
    };
    if (!record.isArray() || record.dimensions() != 1)
        return refuse(QStringLiteral("the job record is not a one-dimensional array"));
    const Items &recordItems = record.items();
    const Variant headerArray = recordItem(recordItems, 0);
    if (!headerArray.isArray() || headerArray.dimensions() != 1)
        return refuse(QStringLiteral("the job record has no header"));
    const Items &header = headerArray.items();
    if (header.size() < kSmallestHeader)
        return refuse(QStringLiteral("the job header has %1 items; at least %2 are needed")
                          .arg(header.size()).arg(kSmallestHeader));
    JobRecord job;
    job.record = record;
    if (!headerItem(header, 1).isText())
        return refuse(QStringLiteral("the job header's program code is not a text"));
    job.program = textItem(header, 1).trimmed().toUpper();
    if (job.program.isEmpty())
        return refuse(QStringLiteral("the job header names no program"));
    job.headerSize = intItem(header, 2);
    job.conditionCount = intItem(header, 3);
    job.company = textItem(header, 4);
    job.user = textItem(header, 5);
    job.dbName = textItem(header, 6);
    job.submitted = headerItem(header, 7).dateValue();
    job.serverClass = textItem(header, 8);
    job.jobKind = textItem(header, 9);
    job.periodic = !job.jobKind.isEmpty() && job.jobKind == job.jobKind.toLower() && job.jobKind != job.jobKind.toUpper();
    job.generationMode = intItem(header, 10);
    job.runAt = header.size() >= 11 ? headerItem(header, 11).dateValue() : job.submitted;
    if (!isKeptMoment(job.submitted) || !isKeptMoment(job.runAt))
        return refuse(QStringLiteral("the job header's moments must be date-times between the years 1 and 9999"));
    readNotification(headerItem(header, 12), job);
    job.schedule = recordItem(recordItems, 3);
    job.dateRules = recordItem(recordItems, 4);
    return job;
}

} // namespace ravlinc::reportcounter
