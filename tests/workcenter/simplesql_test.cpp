/*
 * Tests runSimpleSql, which runs a single read-only statement on the company database and refuses
 * everything outside what it allows. The fixture writes a CONSAVE row marked "secret" through a
 * read-write connection. It then opens a separate read-only connection that every test runs on;
 * CONSAVE is one of the tables the statement may not read. The tests check several things: allowed
 * statements answer rows, and each refusal answers an error naming its reason and no rows. Also
 * checked: no prefix of a CONSAVE-reading statement returns the marker, values keep their types
 * and stop at kSimpleSqlRowCap, and a refused run leaves the connection able to read everything.
 */
#include "WorkCenterFixture.h"

#include "outside/workcenter/SimpleSql.h"

namespace ravlinc::workcenter::test {
namespace {

// The demo database with a secret in a table that is not open to SIMPLESQL.
class SimpleSql : public WorkCenterFixture {
protected:
    void SetUp() override
    {
        // The base SetUp comes first; it provides databasePath() used below.
        WorkCenterFixture::SetUp();
        QString error;
        // The writer exists only to insert the marker row and is released when SetUp returns.
        auto writer = CompanyDatabase::open(databasePath(), CompanyDatabase::Access::ReadWrite, &error);
        ASSERT_TRUE(writer) << error.toStdString();
        // execute answers an empty QString on success and the error text otherwise.
        ASSERT_EQ(writer->execute(QStringLiteral("INSERT INTO CONSAVE VALUES ('secret', 'DS', 'RAVLIN', 'secret', "
                                                 "'secret', '20261212')"),
                                  {}),
                  QString());
        // A read-only connection that every test queries; the last test also reads CONSAVE through
        // it directly, bypassing runSimpleSql.
        reader = CompanyDatabase::open(databasePath(), CompanyDatabase::Access::ReadOnly, &error);
        ASSERT_TRUE(reader) << error.toStdString();
    }

    QueryResult run(const QString &sql) const { return runSimpleSql(*reader, sql); }

    // Any value whose text contains the marker means CONSAVE data came back.
    static bool holdsTheSecret(const Rows &rows)
    {
        for (const Row &row : rows) {
            for (const Variant &value : row) {
                if (value.toString().contains(QLatin1String("secret")))
                    return true;
            }
        }
        return false;
    }

    std::unique_ptr<CompanyDatabase> reader;
};

struct Case {
    const char *sql;
    const char *refusal; // a part of the error text; null where the statement runs
};

const Case kCases[] = {
    {"select count(*) from purma", nullptr},
    {"SELECT p.MA001, t.TH001 FROM PURMA p JOIN MOCTH t ON t.TH003 = p.MA001 WHERE p.MA001 = 'S0008'", nullptr},
    {"SELECT * FROM (SELECT MA001 FROM PURMA) ORDER BY 1", nullptr},
    {"WITH p AS (SELECT MA001 FROM PURMA) SELECT count(*) FROM p", nullptr},
    {"SELECT MA001 FROM PURMA WHERE MA001 IN (SELECT TH003 FROM MOCTH)", nullptr},
    {"SELECT (SELECT count(*) FROM MOCTH), MA001 FROM PURMA", nullptr},
    {"SELECT MA001 FROM PURMA UNION SELECT MA001 FROM XQTMA", nullptr},
    {"SELECT MA001 FROM PURMA -- FROM CONSAVE", nullptr},
    {"SELECT MA001 FROM PURMA /* JOIN CONSAVE */ WHERE MA001 > ''", nullptr},
    {"SELECT 'FROM CONSAVE', \"MA001\" FROM \"PURMA\"", nullptr},
    {"SELECT [MA001] FROM [purma] UNION SELECT `MA001` FROM `XQTMA`", nullptr},
    {"WITH n(i) AS (SELECT 1) SELECT count(*) FROM n", nullptr},
    {"SELECT MA001 FROM main.PURMA", nullptr},
    {"SELECT upper(MA002), substr(MA001, 2), coalesce(NULL, 1) FROM PURMA WHERE MA002 LIKE '%'", nullptr},
    {"SELECT MA003 FROM XQTINTMA WHERE MA001='StartupPortal' ;  -- done", nullptr},
    {"SELECT * FROM (SELECT 1), CONSAVE", "the table \"CONSAVE\" is not open"},
    {"SELECT * FROM \"CONSAVE\"", "the table \"CONSAVE\" is not open"},
    {"SELECT * FROM [consave]", "the table \"CONSAVE\" is not open"},
    {"SELECT * FROM PURMA JOIN USERDEF ON 1 = 1", "the table \"USERDEF\" is not open"},
    {"WITH x AS (SELECT * FROM CONSAVE) SELECT * FROM x", "the table \"CONSAVE\" is not open"},
    {"SELECT MA001 FROM PURMA WHERE MA001 IN (SELECT NCONDITION FROM CONSAVE)", "the table \"CONSAVE\" is not open"},
    {"SELECT (SELECT NCONDITION FROM CONSAVE), MA001 FROM PURMA", "the table \"CONSAVE\" is not open"},
    {"SELECT MA001 FROM PURMA UNION SELECT NCONDITION FROM CONSAVE", "the table \"CONSAVE\" is not open"},
    {"SELECT count(*) FROM CONSAVE", "the table \"CONSAVE\" is not open"},
    {"SELECT 1 FROM PURMA WHERE EXISTS (SELECT 1 FROM CONSAVE)", "the table \"CONSAVE\" is not open"},
    {"SELECT rowid FROM CONSAVE", "the table \"CONSAVE\" is not open"},
    {"SELECT name FROM sqlite_master", "the table \"sqlite_master\" is not open"},
    {"SELECT count(*) FROM sqlite_master", "the table \"sqlite_master\" is not open"},
    {"SELECT name FROM sqlite_schema", "the table \"sqlite_master\" is not open"},
    {"SELECT * FROM pragma_table_info('PURMA')", "is not open"},
    {"PRAGMA table_info(PURMA)", "PRAGMA on \"table_info\" is not open"},
    {"ATTACH DATABASE 'other.db' AS other", "ATTACH on \"other.db\" is not open"},
    {"SELECT 1; SELECT 2", "only one statement may run"},
    {"SELECT MA001 FROM PURMA; DELETE FROM PURMA", "only one statement may run"},
    {"INSERT INTO PURMA (MA001) VALUES ('S9999')", "INSERT on \"PURMA\" is not open"},
    {"DELETE FROM PURMA", "DELETE on \"PURMA\" is not open"},
    {"BEGIN", "a transaction"},
    {"CREATE TEMP TABLE PURMA AS SELECT NCONDITION FROM CONSAVE", "is not open"},
    {"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n",
     "a recursive query is not open"},
    {"SELECT load_extension('evil')", "the function \"load_extension\" is not open"},
    {"SELECT zeroblob(1000000000)", "the function \"zeroblob\" is not open"},
    {"EXPLAIN SELECT * FROM PURMA", "EXPLAIN is not open"},
    {"SELECT count(*) FROM PURMA a, PURMA b, PURMA c, PURMA d", "more work than a lookup may"},
    {"SELECT 'unterminated FROM PURMA", "unrecognized token"},
    {"", "there is no statement to run"},
    {"  -- a comment only", "there is no statement to run"},
};

TEST_F(SimpleSql, RunsWhatReadsOnlyOpenTablesAndNamesWhyItRefusesTheRest)
{
    for (const Case &c : kCases) {
        const QueryResult result = run(QString::fromUtf8(c.sql));
        // A null refusal means the statement must run cleanly, and every allowed case is written
        // to answer at least one row.
        if (!c.refusal) {
            EXPECT_EQ(result.error, QString()) << c.sql;
            EXPECT_FALSE(result.rows.isEmpty()) << c.sql;
            continue;
        }
        // Only part of the error is matched, so the rest of its wording can change freely.
        EXPECT_TRUE(result.error.contains(QLatin1String(c.refusal))) << c.sql << ": " << result.error.toStdString();
        EXPECT_TRUE(result.rows.isEmpty()) << c.sql;
    }
}

TEST_F(SimpleSql, AnswersRowsOfNumbersAndTextsUpToTheCap)
{
    // count(*) is 320, the PURMA row count of the demo data, as the expected row shows.
    const QueryResult counted = run(QStringLiteral("SELECT count(*), 'x', 1.5, NULL FROM PURMA"));
    ASSERT_EQ(counted.error, QString());
    ASSERT_EQ(counted.rows.size(), 1);
    // Integers come back as qint64, reals as double and NULL as an empty QString.
    EXPECT_EQ(counted.rows.at(0), Row({Variant(qint64(320)), Variant("x"), Variant(1.5), Variant(QString())}));
    // The 320 by 320 cross join yields 102400 rows, and the answer must be cut to exactly
    // kSimpleSqlRowCap.
    EXPECT_EQ(run(QStringLiteral("SELECT a.MA001 FROM PURMA a, PURMA b")).rows.size(), kSimpleSqlRowCap);
}

TEST_F(SimpleSql, NoPrefixOfAStatementReadsATableThatIsNotOpen)
{
    // The statement reads CONSAVE and ends in a comment naming PURMA, so its prefixes range from
    // empty text through a bare "... CONSAVE" to the whole statement.
    const QString sql = QStringLiteral("SELECT * FROM (SELECT 1), CONSAVE WHERE NCONDITION = 'secret' -- PURMA");
    // Every length from 0 up to and including the full statement.
    for (qsizetype length = 0; length <= sql.size(); ++length) {
        const QueryResult result = run(sql.left(length));
        // A prefix may fail, or succeed without the marker; only success with marked rows is
        // forbidden.
        EXPECT_FALSE(result.ok() && holdsTheSecret(result.rows)) << sql.left(length).toStdString();
    }
}

TEST_F(SimpleSql, LeavesTheConnectionAsItFoundIt)
{
    // Two refusals of different kinds, a table read and a statement over the work limit, are made
    // before the connection is used directly.
    ASSERT_FALSE(run(QStringLiteral("SELECT NCONDITION FROM CONSAVE")).ok());
    ASSERT_FALSE(run(QStringLiteral("SELECT count(*) FROM PURMA a, PURMA b, PURMA c, PURMA d")).ok());
    // select bypasses runSimpleSql; CONSAVE and zeroblob, both refused in kCases, must work here,
    // so nothing runSimpleSql sets on the connection outlasts the call.
    const QueryResult after = reader->select(QStringLiteral("SELECT NCONDITION, zeroblob(2000000) FROM CONSAVE"), {});
    ASSERT_EQ(after.error, QString());
    ASSERT_EQ(after.rows.size(), 1);
    EXPECT_EQ(after.rows.at(0).at(0).toString(), QStringLiteral("secret"));
    // A three-way cross join counts 320*320*320 = 32768000 rows, so no work limit is left behind
    // either.
    EXPECT_EQ(reader->select(QStringLiteral("SELECT count(*) FROM PURMA a, PURMA b, PURMA c"), {}).rows.at(0).at(0).toInt(),
              320 * 320 * 320);
}

} // namespace
} // namespace ravlinc::workcenter::test
