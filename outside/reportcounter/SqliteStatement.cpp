#include "SqliteStatement.h"

#include <QSqlDatabase>
#include <QSqlDriver>

#include <sqlite3.h>

namespace ravlinc::reportcounter {

namespace {

// Binds one value as Qt's SQLite driver stores it: numbers as numbers, texts as text, byte
// arrays as blobs. A null text is an empty one, as every text column is NOT NULL.
int bindValue(sqlite3_stmt *statement, int position, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString: {
        const QString &text = *static_cast<const QString *>(value.constData());
        // A null pointer would bind NULL; an empty text is wanted.
        const char16_t *chars = text.isNull() ? u"" : reinterpret_cast<const char16_t *>(text.constData());
        return sqlite3_bind_text16(statement, position, chars, int(text.size() * sizeof(char16_t)), SQLITE_STATIC);
    }
    case QMetaType::QByteArray: {
        if (value.isNull())
            return sqlite3_bind_null(statement, position);
        const QByteArray &bytes = *static_cast<const QByteArray *>(value.constData());
        return sqlite3_bind_blob(statement, position, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        return value.isNull() ? sqlite3_bind_null(statement, position) : sqlite3_bind_int64(statement, position, value.toLongLong());
    case QMetaType::Double:
        return value.isNull() ? sqlite3_bind_null(statement, position) : sqlite3_bind_double(statement, position, value.toDouble());
    default:
        if (value.isNull())
            return sqlite3_bind_null(statement, position);
        return sqlite3_bind_text16(statement, position, value.toString().utf16(), -1, SQLITE_TRANSIENT);
    }
}

} // namespace

sqlite3 *SqliteStatement::handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

SqliteStatement::SqliteStatement(sqlite3 *db, const QString &sql) : m_db(db)
{
    if (sqlite3_prepare16_v3(m_db, sql.utf16(), int(sql.size() * sizeof(char16_t)), SQLITE_PREPARE_PERSISTENT,
                             &m_statement, nullptr) != SQLITE_OK)
        m_problem = errorText();
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

QString SqliteStatement::errorText() const
{
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

QString SqliteStatement::bind(const QVariantList &values)
{
    if (values.size() != sqlite3_bind_parameter_count(m_statement))
        return QStringLiteral("%1 values for %2 parameters").arg(values.size()).arg(sqlite3_bind_parameter_count(m_statement));
    for (int i = 0; i < values.size(); ++i) {
        if (bindValue(m_statement, i + 1, values.at(i)) != SQLITE_OK)
            return errorText();
    }
    return {};
}

QString SqliteStatement::run(const QVariantList &values, int *changed)
{
    if (changed)
        *changed = 0;
    if (!m_problem.isEmpty())
        return m_problem;
    QString problem = bind(values);
    if (problem.isEmpty()) {
        int step = SQLITE_ROW;
        while (step == SQLITE_ROW)
            step = sqlite3_step(m_statement);
        if (step != SQLITE_DONE)
            problem = errorText();
    }
    if (changed && problem.isEmpty())
        *changed = sqlite3_changes(m_db);
    // The values were bound without a copy: none may stay bound once the caller's list goes.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    return problem;
}

} // namespace ravlinc::reportcounter
