#include "PowerTable.h"

#include "SqlText.h"

#include <QSqlQuery>

namespace ravlinc::reportcounter {

namespace {

struct PowerRow {
    const char *user;
    const char *programme;
    const char *level;
    const char *rights;
};

const PowerRow kDemoUsers[] = {
    {"ADMIN", "RAVLIN", "000000", "YYYYYYYY"},
    {"DS", "RAVLIN", "000001", "YYYYYYYY"},
};

const QString kNoLevel = QStringLiteral("999999");
const QString kNoRights = QStringLiteral("NNNNNNNN");

Variant countedList(const QStringList &keys)
{
    QVector<Variant> items{Variant(int(keys.size()))};
    for (const QString &key : keys)
        items.append(Variant(key));
    return Variant::list(items);
}

} // namespace

Variant PowerTable::answer(const QString &dbName, const QString &user, const QString &programme, QString *error)
{
    QSqlQuery query(m_db);
    *error = execSql(query, QStringLiteral("SELECT USER_LEVEL, RIGHTS, KEY_KIND, KEY_LIST FROM RC_POWER"
                                           " WHERE UPPER(USER_ID) = ? AND UPPER(PROGRAMME) = ?"),
                     {user.toUpper(), programme.toUpper()});
    const bool granted = error->isEmpty() && query.next();
    const QString level = granted ? query.value(0).toString() : kNoLevel;
    const QString rights = granted ? query.value(1).toString() : kNoRights;
    const QString keyKind = granted ? query.value(2).toString() : QString();
    const QStringList keys = granted ? query.value(3).toString().split(QLatin1Char(','), Qt::SkipEmptyParts) : QStringList();
    return Variant::list({granted ? "Y" : "N",
                          QStringList{level, dbName, programme.toUpper(), rights}.join(QLatin1Char(',')),
                          programme.toUpper(), user, keyKind, countedList(keys)});
}

QString PowerTable::seedDemoUsers(QSqlDatabase &db)
{
    for (const PowerRow &row : kDemoUsers) {
        QSqlQuery query(db);
        QString problem = execSql(query, QStringLiteral("SELECT 1 FROM RC_POWER WHERE USER_ID = ? AND PROGRAMME = ?"),
                                  {QString::fromLatin1(row.user), QString::fromLatin1(row.programme)});
        if (problem.isEmpty() && !query.next())
            problem = execSql(db, QStringLiteral("INSERT INTO RC_POWER (USER_ID, PROGRAMME, USER_LEVEL, RIGHTS, KEY_KIND, KEY_LIST)"
                                                 " VALUES (?, ?, ?, ?, '', '')"),
                              {QString::fromLatin1(row.user), QString::fromLatin1(row.programme),
                               QString::fromLatin1(row.level), QString::fromLatin1(row.rights)});
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

} // namespace ravlinc::reportcounter
