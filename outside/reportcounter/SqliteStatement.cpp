/*
 * Prepares one statement once on a raw SQLite handle and runs it many times. run first returns any
 * preparation problem; bind then checks the value count, sizes one UTF-8 buffer for all texts and
 * binds each value by its Qt type. run then steps to the end, reads the change count and resets.
 * Texts and blobs are bound without a copy, so the buffer and the caller's list must outlive the
 * step, and run clears every binding before it returns.
 */
#include "SqliteStatement.h"

#include <QSqlDatabase>
#include <QSqlDriver>

#include <sqlite3.h>

#include <optional>

namespace ravlinc::reportcounter {

namespace {

// Int and LongLong are read straight from the stored value; other types such as UInt and Bool go
// through toLongLong, so true binds as 1. A null variant gives nothing, which the caller binds as
// NULL.
std::optional<qint64> integerOf(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Int:
        return *static_cast<const int *>(value.constData());
    case QMetaType::LongLong:
        return *static_cast<const qlonglong *>(value.constData());
    default:
        return value.toLongLong();
    }
}

} // namespace

sqlite3 *SqliteStatement::handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // Qt's SQLite driver reports its handle as a variant whose type is named "sqlite3*"; any other
    // driver gives another name or no handle.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

SqliteStatement::SqliteStatement(sqlite3 *db, const QString &sql) : m_db(db)
{
    // The length is in bytes, two per UTF-16 unit. On failure the reason is kept, and every later
    // run returns it without touching the statement.
    if (sqlite3_prepare16_v3(m_db, sql.utf16(), int(sql.size() * sizeof(char16_t)), SQLITE_PREPARE_PERSISTENT,
                             &m_statement, nullptr) != SQLITE_OK)
        m_problem = errorText();
}

SqliteStatement::~SqliteStatement()
{
    // Also reached when preparing failed; SQLite treats finalizing a null statement as a no-op.
    sqlite3_finalize(m_statement);
}

QString SqliteStatement::errorText() const
{
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

void SqliteStatement::makeTextRoom(const QVariantList &values)
{
    qsizetype needed = 1;  // an empty text still needs a non-null pointer
    for (const QVariant &value : values) {
        if (value.typeId() == QMetaType::QString)
            needed += m_utf8.requiredSpace(static_cast<const QString *>(value.constData())->size());
    }
    // requiredSpace gives an upper bound for each text, so the sum covers every text appended in
    // order; the buffer only grows, and m_textsUsed restarts at zero for each run.
    if (m_texts.size() < needed)
        m_texts.resize(needed);
    m_textsUsed = 0;
}

int SqliteStatement::bindText(int position, const QString &text)
{
    // Each text is appended after the previous one, so pointers bound earlier in this run stay
    // valid; room for all of them was made before the first was bound.
    char *start = m_texts.data() + m_textsUsed;
    char *end = m_utf8.appendToBuffer(start, text);
    m_textsUsed = end - m_texts.constData();
    // A null or empty text encodes to zero bytes at a non-null pointer, so it binds as the empty
    // text, not NULL.
    return sqlite3_bind_text(m_statement, position, start, int(end - start), SQLITE_STATIC);
}

// Binds one value as Qt's SQLite driver stores it: numbers as numbers, texts as text, byte
// arrays as blobs. A null text is an empty one, as every text column is NOT NULL.
int SqliteStatement::bindValue(int position, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return bindText(position, *static_cast<const QString *>(value.constData()));
    case QMetaType::QByteArray: {
        // A null byte array binds as NULL, unlike a null text.
        if (value.isNull())
            return sqlite3_bind_null(m_statement, position);
        const QByteArray &bytes = *static_cast<const QByteArray *>(value.constData());
        return sqlite3_bind_blob(m_statement, position, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Bool: {
        const std::optional<qint64> n = integerOf(value);
        return n ? sqlite3_bind_int64(m_statement, position, *n) : sqlite3_bind_null(m_statement, position);
    }
    case QMetaType::Double:
        return value.isNull() ? sqlite3_bind_null(m_statement, position) : sqlite3_bind_double(m_statement, position, value.toDouble());
    default:
        if (value.isNull())
            return sqlite3_bind_null(m_statement, position);
        // Other types, dates for example, are bound as their text form; SQLITE_TRANSIENT makes
        // SQLite copy it, as the temporary string dies at once.
        return sqlite3_bind_text16(m_statement, position, value.toString().utf16(), -1, SQLITE_TRANSIENT);
    }
}

QString SqliteStatement::bind(const QVariantList &values)
{
    // For example, two values for a statement with three placeholders give "2 values for 3
    // parameters", and nothing is bound.
    if (values.size() != sqlite3_bind_parameter_count(m_statement))
        return QStringLiteral("%1 values for %2 parameters").arg(values.size()).arg(sqlite3_bind_parameter_count(m_statement));
    makeTextRoom(values);
    for (int i = 0; i < values.size(); ++i) {
        if (bindValue(i + 1, values.at(i)) != SQLITE_OK)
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
        // Rows the statement returns are stepped over and dropped; only SQLITE_DONE counts as
        // success.
        while (step == SQLITE_ROW)
            step = sqlite3_step(m_statement);
        if (step != SQLITE_DONE)
            problem = errorText();
    }
    // changed stays zero when the run failed.
    if (changed && problem.isEmpty())
        *changed = sqlite3_changes(m_db);
    // The values were bound without a copy: none may stay bound once the caller's list goes.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    return problem;
}

} // namespace ravlinc::reportcounter
