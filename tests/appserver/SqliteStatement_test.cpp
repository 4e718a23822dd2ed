// Values bound through SQLite itself are stored as Qt's SQLite driver stores them, and a
// statement runs again with other values after a failure.
#include "ServerFixture.h"

#include "outside/reportcounter/SqlText.h"
#include "outside/reportcounter/SqliteStatement.h"

#include <QSqlQuery>

using namespace ravlinc;
using reportcounter::execSql;
using reportcounter::SqliteStatement;

namespace {

// One binding case: the gtest name, the value bound, the storage type SQLite reports, and the
// value Qt reads back.
struct StoredCase {
    const char *name;
    QVariant bound;
    const char *storedType;  // SQLite's typeof() of what was stored
    QVariant read;  // invalid for a NULL
};

// Column X has no declared type, so SQLite keeps whatever storage class the binding gives.
class SqliteStatementTest : public ravlinc::testing::ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        ASSERT_TRUE(execSql(m_database->db(), "CREATE TABLE V (K INTEGER PRIMARY KEY, X)").isEmpty());
    }

    // What the table holds under key k: SQLite's type name and the value Qt reads.
    std::pair<QString, QVariant> stored(int k)
    {
        QSqlQuery query(m_database->db());
        // Read through QSqlQuery, so the stored value is compared as Qt's own driver reads it.
        EXPECT_TRUE(execSql(query, QStringLiteral("SELECT typeof(X), X FROM V WHERE K = ?"), {k}).isEmpty());
        EXPECT_TRUE(query.next());
        return {query.value(0).toString(), query.value(1)};
    }

    // The raw handle of the fixture's Qt connection, so SqliteStatement and QSqlQuery share one
    // connection and see each other's rows.
    sqlite3 *handle() { return SqliteStatement::handleOf(m_database->db()); }
};

class StoredValue : public SqliteStatementTest, public ::testing::WithParamInterface<StoredCase> {};

} // namespace

TEST_P(StoredValue, IsStoredAsQtStoresIt)
{
    // Prepared once; an empty problem() means preparing succeeded.
    SqliteStatement insert(handle(), QStringLiteral("INSERT INTO V (K, X) VALUES (?, ?)"));
    ASSERT_TRUE(insert.problem().isEmpty()) << insert.problem().toStdString();
    int changed = -1;
    ASSERT_TRUE(insert.run({1, GetParam().bound}, &changed).isEmpty());
    EXPECT_EQ(changed, 1);
    const auto [type, value] = stored(1);
    EXPECT_EQ(type, QLatin1String(GetParam().storedType));
    if (GetParam().read.isValid())
        EXPECT_EQ(value, GetParam().read);
    else
        EXPECT_TRUE(value.isNull());
}

// A null QString is stored as empty text, while a null int or byte array is stored as NULL. A bool
// goes in as integer 1, and 1 << 40 checks that integers keep bits beyond 32. The blob holds a
// zero byte in the middle.
INSTANTIATE_TEST_SUITE_P(Kinds, StoredValue, ::testing::Values(
    StoredCase{"text", QStringLiteral("条件 A1"), "text", QStringLiteral("条件 A1")},
    StoredCase{"nullTextIsEmpty", QString(), "text", QStringLiteral("")},
    StoredCase{"integer", 14, "integer", qlonglong(14)},
    StoredCase{"largeInteger", qlonglong(1) << 40, "integer", qlonglong(1) << 40},
    StoredCase{"nullInteger", QVariant(QMetaType::fromType<int>()), "null", QVariant()},
    StoredCase{"boolean", true, "integer", qlonglong(1)},
    StoredCase{"double", 2.5, "real", 2.5},
    StoredCase{"blob", QByteArray("\x82\x00\x01", 3), "blob", QByteArray("\x82\x00\x01", 3)},
    StoredCase{"nullBlob", QVariant(QMetaType::fromType<QByteArray>()), "null", QVariant()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SqliteStatementTest, AFailedRunAnswersWhyAndTheNextRunStores)
{
    SqliteStatement insert(handle(), QStringLiteral("INSERT INTO V (K, X) VALUES (?, ?)"));
    ASSERT_TRUE(insert.run({1, "a"}, nullptr).isEmpty());
    int changed = -1;
    // The duplicate key 1 fails with SQLite's UNIQUE message and changes no row.
    EXPECT_TRUE(insert.run({1, "b"}, &changed).contains(QLatin1String("UNIQUE")));
    EXPECT_EQ(changed, 0);
    // One value for two placeholders is refused.
    EXPECT_FALSE(insert.run({2}, &changed).isEmpty()) << "too few values";
    // After two failures in a row, the same statement still stores, so a failed run leaves it
    // ready for the next.
    EXPECT_TRUE(insert.run({2, "c"}, &changed).isEmpty());
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(stored(2).second, QVariant(QStringLiteral("c")));
}

TEST_F(SqliteStatementTest, OnlyASqliteConnectionHasAHandle)
{
    EXPECT_NE(handle(), nullptr);
    // A default QSqlDatabase is not a SQLite connection and has no handle.
    EXPECT_EQ(SqliteStatement::handleOf(QSqlDatabase()), nullptr);
}

TEST_F(SqliteStatementTest, EveryTextOfARunIsStoredWhole)
{
    ASSERT_TRUE(execSql(m_database->db(), "CREATE TABLE T (K INTEGER PRIMARY KEY, A, B, C, D)").isEmpty());
    SqliteStatement insert(handle(), QStringLiteral("INSERT INTO T (K, A, B, C, D) VALUES (?, ?, ?, ?, ?)"));
    // The texts are a 300-character text, CJK text, a null QString and a character outside the
    // Basic Multilingual Plane, which takes two UTF-16 units. A length counted in the wrong unit
    // would cut one of them short.
    const QStringList texts{QString(300, QLatin1Char('x')), QStringLiteral("条件1"), QString(), QStringLiteral("a\U0001F600b")};
    for (int k = 1; k <= 2; ++k)  // the second run reuses the room the first made
        ASSERT_TRUE(insert.run({k, texts[0], texts[1], texts[2], texts[3]}, nullptr).isEmpty());
    QSqlQuery query(m_database->db());
    ASSERT_TRUE(execSql(query, QStringLiteral("SELECT A, B, C, D FROM T WHERE K = 2")).isEmpty());
    ASSERT_TRUE(query.next());
    // The null QString reads back as an empty text, which QString compares equal to QString().
    for (int column = 0; column < texts.size(); ++column)
        EXPECT_EQ(query.value(column).toString(), texts[column]) << column;
}
