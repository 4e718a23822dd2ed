#pragma once
// Condition schemes in the table CONSAVE, the provider "pvdConSave" reads.
// Every change answers an error text, empty on success.

#include "SchemeKey.h"

#include "platform/wire/DataPacket.h"

#include <QJsonArray>

namespace ravlinc::reportcounter {

class ServerDatabase;

struct Scheme {
    SchemeKey key;
    QString items;       // SCONDITION
    QString values;      // VCONDITION
    QString createDate;  // "yyyymmdd"
};

class SchemeTable {
public:
    explicit SchemeTable(ServerDatabase &database) : m_database(database) {}

    QString insert(const Scheme &scheme, bool replace);
    QString remove(const SchemeKey &key);
    QString rename(const SchemeKey &from, const SchemeKey &to);

    // One user's schemes of one report, in the provider's field layout; empty user: none.
    wire::DataPacket rows(const QString &creator, const QString &programme, QString *error);
    // Every scheme; an error text in `error` when the table cannot be read.
    QJsonArray list(QString *error);

private:
    ServerDatabase &m_database;
};

} // namespace ravlinc::reportcounter
