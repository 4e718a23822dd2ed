#pragma once
// A connection of its own to the company database. Rows come back as values: texts, whole
// numbers and decimals; a NULL column reads as the empty text.

#include <ravlinc/Variant.h>

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <memory>

struct sqlite3;

namespace ravlinc::workcenter {

using Row = VariantList;
using Rows = QVector<Row>;

struct QueryResult {
    Rows rows;
    QString error; // empty on success
    bool ok() const { return error.isEmpty(); }
};

class CompanyDatabase {
public:
    enum class Access { ReadWrite, ReadOnly };

    // Answers nullptr and sets `error` when the file cannot be opened.
    static std::unique_ptr<CompanyDatabase> open(const QString &path, Access access, QString *error);
    ~CompanyDatabase();
    CompanyDatabase(const CompanyDatabase &) = delete;
    CompanyDatabase &operator=(const CompanyDatabase &) = delete;

    // At most `rowCap` rows (all when rowCap < 0).
    QueryResult select(const QString &sql, const QVariantList &binds, int rowCap = -1) const;
    // A statement that changes data; the empty text or the reason it failed.
    QString execute(const QString &sql, const QVariantList &binds);
    // SQLite's own handle under the connection, for what Qt SQL does not offer.
    sqlite3 *sqliteHandle() const;

private:
    explicit CompanyDatabase(QString connectionName);
    // The statement run with the binds, prepared once per text: every window asks the same few.
    QSqlQuery *run(const QString &sql, const QVariantList &binds, QString *error) const;

    QString m_connectionName;
    mutable QHash<QString, QSqlQuery> m_statements;
};

} // namespace ravlinc::workcenter
