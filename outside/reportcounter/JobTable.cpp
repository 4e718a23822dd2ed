#include "JobTable.h"

#include "JobReference.h"
#include "MomentText.h"
#include "ServerDatabase.h"
#include "SqlText.h"

#include "platform/wire/VariantJson.h"
#include "platform/wire/VariantReader.h"
#include "platform/wire/VariantWriter.h"
#include "platform/wire/WireError.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace ravlinc::reportcounter {

namespace {

// A reference drawn twice is drawn again; with 36^8 references this loop ends at once.
constexpr int kReferenceAttempts = 8;

const QString kInsertJob = QStringLiteral(
    "INSERT INTO RC_JOB (JOB_REF, RECEIVED, VIA, COMPUTER, PROGRAMME, HEADER_SIZE, CONDITION_COUNT,"
    " COMPANY, USER_ID, DBNAME, SUBMITTED, SERVER_CLASS, JOB_KIND, PERIODIC, GEN_MODE, RUN_AT,"
    " NOTIFY, ALARM, STATUS, RECORD, SCHEDULE, DATE_RULES)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
    // A reference drawn before stores nothing: the key answers that, not a query beforehand.
    " ON CONFLICT (JOB_REF) DO NOTHING");

const QString kSummaryColumns = QStringLiteral(
    "JOB_REF, RECEIVED, VIA, PROGRAMME, COMPANY, USER_ID, JOB_KIND, GEN_MODE, RUN_AT, STATUS");

// The status a job starts in, by how it came and its generation mode.
QString initialStatus(const QString &via, int generationMode)
{
    if (via == QLatin1StringView("Request1"))
        return QStringLiteral("running");
    static const QStringList byMode{QStringLiteral("queued"), QStringLiteral("realtime"), QStringLiteral("scheduled")};
    return byMode.value(generationMode, QStringLiteral("queued"));
}

QVariant blobOrNull(const Variant &value)
{
    return value.isEmpty() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(wire::encodeVariant(value));
}

QVariantList insertValues(const QString &reference, const JobRecord &job, const QString &via, const QString &computer)
{
    return {reference, nowText(), via, computer, job.program, job.headerSize, job.conditionCount,
            job.company, job.user, job.dbName, momentText(job.submitted), job.serverClass, job.jobKind,
            int(job.periodic), job.generationMode, momentText(job.runAt), job.notify,
            job.alarm ? QVariant(*job.alarm) : QVariant(QMetaType::fromType<int>()),
            initialStatus(via, job.generationMode), wire::encodeVariant(job.record),
            blobOrNull(job.schedule), blobOrNull(job.dateRules)};
}

QJsonValue decodedJson(const QVariant &blob)
{
    if (blob.isNull())
        return QJsonValue::Null;
    try {
        return wire::variantToJson(wire::decodeVariant(blob.toByteArray()));
    } catch (const wire::WireError &e) {
        return QStringLiteral("(unreadable: %1)").arg(QString::fromUtf8(e.what()));
    }
}

QJsonValue columnJson(const QSqlRecord &row, int column)
{
    const QVariant value = row.value(column);
    if (value.isNull())
        return QJsonValue::Null;
    if (value.typeId() == QMetaType::QByteArray)
        return decodedJson(value);
    return QJsonValue::fromVariant(value);
}

QJsonObject rowJson(const QSqlRecord &row)
{
    QJsonObject object;
    for (int c = 0; c < row.count(); ++c)
        object.insert(row.fieldName(c).toUpper(), columnJson(row, c));
    return object;
}

QJsonArray statusHistory(QSqlDatabase &db, const QString &reference)
{
    QSqlQuery query(db);
    QJsonArray history;
    execSql(query, QStringLiteral("SELECT SEQ, MOMENT, MESSAGE FROM RC_JOB_STATUS WHERE JOB_REF = ? ORDER BY SEQ"), {reference});
    while (query.next())
        history.append(rowJson(query.record()));
    return history;
}

} // namespace

JobTable::Stored JobTable::insert(const JobRecord &job, const QString &via, const QString &computer)
{
    Stored stored;
    QVariantList values;
    try {
        values = insertValues(QString(), job, via, computer);
    } catch (const wire::WireError &e) {
        stored.error = QStringLiteral("the job record cannot be stored: %1").arg(QString::fromUtf8(e.what()));
        return stored;
    }
    // Only the attempt that stores the job changes anything.
    stored.error = m_database.writeOneChange([&](QSqlDatabase &) {
        for (int attempt = 0; attempt < kReferenceAttempts; ++attempt) {
            values[0] = newJobReference();
            int inserted = 0;
            if (const QString problem = m_database.run(kInsertJob, values, &inserted); !problem.isEmpty())
                return problem;
            if (inserted == 1) {
                stored.reference = values[0].toString();
                return QString();
            }
        }
        return QStringLiteral("no free job reference was found");
    });
    if (!stored.error.isEmpty())
        stored.reference.clear();
    return stored;
}

QString JobTable::addStatus(const QString &reference, const QString &message, double moment)
{
    return m_database.write([&](QSqlDatabase &) {
        int updated = 0;
        QString problem = m_database.run(QStringLiteral("UPDATE RC_JOB SET STATUS = ? WHERE JOB_REF = ?"),
                                         {QStringLiteral("finished"), reference}, &updated);
        if (!problem.isEmpty() || updated == 0)
            return problem.isEmpty() ? QStringLiteral("there is no job \"%1\"").arg(reference) : problem;
        QVariant next;
        problem = m_database.runValue(QStringLiteral("SELECT COALESCE(MAX(SEQ), 0) + 1 FROM RC_JOB_STATUS WHERE JOB_REF = ?"),
                                      {reference}, &next);
        if (!problem.isEmpty())
            return problem;
        return m_database.run(QStringLiteral("INSERT INTO RC_JOB_STATUS (JOB_REF, SEQ, MOMENT, MESSAGE) VALUES (?, ?, ?, ?)"),
                              {reference, next.toInt(), momentText(moment), message});
    });
}

QJsonArray JobTable::list(QString *error)
{
    QSqlQuery query(m_database.db());
    QJsonArray jobs;
    *error = execSql(query, QStringLiteral("SELECT %1 FROM RC_JOB ORDER BY RECEIVED, JOB_REF").arg(kSummaryColumns));
    while (query.next())
        jobs.append(rowJson(query.record()));
    return jobs;
}

std::optional<QJsonObject> JobTable::show(const QString &reference)
{
    QSqlQuery query(m_database.db());
    execSql(query, QStringLiteral("SELECT * FROM RC_JOB WHERE JOB_REF = ?"), {reference});
    if (!query.next())
        return std::nullopt;
    QJsonObject job = rowJson(query.record());
    job.insert(QStringLiteral("STATUS_HISTORY"), statusHistory(m_database.db(), reference));
    return job;
}

} // namespace ravlinc::reportcounter
