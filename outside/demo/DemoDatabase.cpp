/*
 * Creates the demo SQLite file. It makes the file's folder, opens a connection under a fresh
 * unique name, and runs the company script from Qt resources followed by the application server's
 * schema statements in one transaction. It then closes and removes the connection. Each step
 * answers an error text, and the empty text means success. A failing statement rolls back the
 * whole batch.
 */
#include "DemoDatabase.h"

#include "SqlScript.h"

#include "outside/reportcounter/DefaultDatabase.h"
#include "outside/reportcounter/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

static void initDemoResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this function sits outside
    // ravlinc::demo.
    Q_INIT_RESOURCE(company);
}

namespace ravlinc::demo {

namespace {

QString readScript()
{
    initDemoResources();
    QFile file(QStringLiteral(":/ravlinc/demo/company.sql"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The company script, then the application server's tables (its scheme table among them).
QStringList creationStatements()
{
    return sqlStatements(readScript()) + reportcounter::schemaStatements(QStringLiteral("BLOB"));
}

QString runInTransaction(QSqlDatabase &db, const QStringList &statements)
{
    if (!db.transaction())
        return db.lastError().text();
    QSqlQuery query(db);
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            // Only the first 60 characters of the failing statement are quoted, to keep the
            // message short.
            const QString reason = QStringLiteral("%1 (in: %2)").arg(query.lastError().text(), statement.left(60));
            db.rollback();
            return reason;
        }
    }
    return db.commit() ? QString() : db.lastError().text();
}

QString createWith(QSqlDatabase &db, const QString &path)
{
    db.setDatabaseName(path);
    // Waits up to 5000 ms for a lock held by another connection instead of failing at once.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        return QStringLiteral("cannot open %1: %2").arg(path, db.lastError().text());
    const QStringList statements = creationStatements();
    if (statements.isEmpty())
        return QStringLiteral("the demo company script is missing from this build");
    return runInTransaction(db, statements);
}

} // namespace

QString demoDatabasePath()
{
    return QDir(reportcounter::dataFolder()).filePath(QStringLiteral("company.db"));
}

QString createDemoDatabase(const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("cannot create the folder of %1").arg(path);
    // The unique connection name keeps concurrent calls from clashing in Qt's connection registry.
    const QString connection = QStringLiteral("ravlinc-demo-") + QUuid::createUuid().toString(QUuid::Id128);
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        error = createWith(db, path);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return error;
}

} // namespace ravlinc::demo
