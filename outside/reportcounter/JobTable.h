#pragma once
// Jobs and their status history in the tables RC_JOB and RC_JOB_STATUS.

#include "JobRecord.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>

#include <optional>

namespace ravlinc::reportcounter {

class ServerDatabase;

class JobTable {
public:
    explicit JobTable(ServerDatabase &database) : m_database(database) {}

    // Stores the job and answers its new reference; an error text when it could not be stored.
    struct Stored {
        QString reference;
        QString error;
    };
    Stored insert(const JobRecord &job, const QString &via, const QString &computer);

    // Appends to the job's status history; an error text for an unknown job.
    QString addStatus(const QString &reference, const QString &message, double moment);

    // Every job's summary; an error text in `error` when the table cannot be read.
    QJsonArray list(QString *error);
    std::optional<QJsonObject> show(const QString &reference);

private:
    ServerDatabase &m_database;
};

} // namespace ravlinc::reportcounter
