#pragma once
// What a SIMPLESQL statement may do, decided by SQLite while it prepares the statement: it may
// select, read the tables open to it (any column) and call plain functions; everything else
// (other tables, the schema, pragmas, ATTACH, writes, recursive queries) is denied. Installed on
// the connection for the life of this object, so the connection's other users never meet it.

#include <QSet>
#include <QString>

struct sqlite3;

namespace ravlinc::workcenter {

class SimpleSqlAuthorizer {
public:
    explicit SimpleSqlAuthorizer(sqlite3 *db);
    ~SimpleSqlAuthorizer();
    SimpleSqlAuthorizer(const SimpleSqlAuthorizer &) = delete;
    SimpleSqlAuthorizer &operator=(const SimpleSqlAuthorizer &) = delete;

    // The first thing denied, named for the caller, or the empty text.
    QString refusal() const { return m_refusal; }

private:
    static int callback(void *self, int action, const char *first, const char *second, const char *database,
                        const char *view);
    int decide(int action, const char *first, const char *second, const char *database);
    int decideRead(const QString &table, const char *column, const char *database);
    int deny(const QString &why);

    sqlite3 *m_db;
    // Every name in the schema, case-folded: SQLite reports a table read for no column (as by
    // count(*)) the same way as a common table expression read for none.
    QSet<QString> m_schemaNames;
    QString m_refusal;
};

} // namespace ravlinc::workcenter
