#pragma once
// What the server reads out of a job record before it stores it: the header items it keeps
// in columns, and the periodic parts. The whole record is stored as it came.

#include <ravlinc/Variant.h>

#include <QString>

#include <optional>

namespace ravlinc::reportcounter {

struct JobRecord {
    Variant record;
    QString program;
    int headerSize = 0;
    int conditionCount = 0;
    QString company;
    QString user;
    QString dbName;
    double submitted = 0;
    QString serverClass;
    QString jobKind;
    bool periodic = false;  // the job kind written in lower case
    int generationMode = 0;
    double runAt = 0;
    QString notify;              // header item 12 as a text (the recipients document)
    std::optional<int> alarm;    // header item 12 as an integer (editions with alarm flags)
    Variant schedule;            // item 3, periodic jobs
    Variant dateRules;           // item 4, periodic jobs

    // Nothing, and the reason in `error`, for a record the server cannot take.
    static std::optional<JobRecord> read(const Variant &record, QString *error);
};

} // namespace ravlinc::reportcounter
