#pragma once
// Users' rights per report program in the table RC_POWER, and the answer of GetPower.
//
// The answer is an array of items 0..5, also for a user without rights:
//   0 "Y" when the user may run the program, else "N"
//   1 "level,company,program,flags": the user's level ("000000" a super user) and eight
//     right flags "Y"/"N", of which the 7th and 8th are the two lookup flags
//   2 the program code, 3 the user ID
//   4 the kind of the data-access keys (a text), 5 the keys as a counted list [n, key1..keyn]

#include <ravlinc/Variant.h>

#include <QSqlDatabase>

namespace ravlinc::reportcounter {

class PowerTable {
public:
    explicit PowerTable(QSqlDatabase &db) : m_db(db) {}

    // Answers the rights of `user` on `programme` (compared without regard to case).
    Variant answer(const QString &dbName, const QString &user, const QString &programme, QString *error);

    // The demo company's users ("DS", "ADMIN") with rights on "RAVLIN", when absent.
    static QString seedDemoUsers(QSqlDatabase &db);

private:
    QSqlDatabase &m_db;
};

} // namespace ravlinc::reportcounter
