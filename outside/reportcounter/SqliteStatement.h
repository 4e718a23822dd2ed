#pragma once
// A statement kept prepared on a SQLite connection that Qt SQL opened, bound and run through
// SQLite itself: Qt's positional binding builds a placeholder name and a hash entry for each
// value, which costs more than the insert of a job. Shares the connection, and so its
// transaction and savepoints, with every Qt query on it.

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

class QSqlDatabase;

namespace ravlinc::reportcounter {

class SqliteStatement {
public:
    // The SQLite handle under a Qt connection; null when the connection is not SQLite.
    static sqlite3 *handleOf(const QSqlDatabase &db);

    SqliteStatement(sqlite3 *db, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    // Why it could not be prepared, or empty.
    QString problem() const { return m_problem; }
    // Runs with these positional values to its end; the error text, or empty. `changed`,
    // when given, receives the number of rows it changed.
    QString run(const QVariantList &values, int *changed);

private:
    QString bind(const QVariantList &values);
    int bindValue(int position, const QVariant &value);
    int bindText(int position, const QString &text);
    // Room for every text of one run as UTF-8, made before any is bound: bound texts point into it.
    void makeTextRoom(const QVariantList &values);
    QString errorText() const;

    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
    QString m_problem;
    // Texts are bound as UTF-8, the database's own encoding: bound as UTF-16, SQLite converts
    // each one itself with an allocation of its own.
    QStringEncoder m_utf8{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    QByteArray m_texts;
    qsizetype m_textsUsed = 0;
};

} // namespace ravlinc::reportcounter
