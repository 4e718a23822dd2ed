// Statements kept prepared on the server's connection: run again with other values, they
// answer the rows they changed (which is how a reference drawn twice is told) and values.
#include "ServerFixture.h"

#include "outside/reportcounter/SqlText.h"

using namespace ravlinc;
using reportcounter::execSql;

namespace {

// Each test creates table T with a text primary key in a fresh database. The statement texts are
// fixture members, so repeated runs pass the same text with new values.
class KeptStatementTest : public ravlinc::testing::ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        ASSERT_TRUE(execSql(m_database->db(), "CREATE TABLE T (K TEXT PRIMARY KEY, N INTEGER)").isEmpty());
    }

    const QString insert = QStringLiteral("INSERT INTO T (K, N) VALUES (?, ?) ON CONFLICT (K) DO NOTHING");
    const QString valueOf = QStringLiteral("SELECT N FROM T WHERE K = ?");
};

TEST_F(KeptStatementTest, AnInsertTellsWhetherItStoredAndAQueryAnswersItsValue)
{
    int changed = -1;
    EXPECT_TRUE(m_database->run(insert, {"a", 1}, &changed).isEmpty());
    EXPECT_EQ(changed, 1);
    // ON CONFLICT DO NOTHING makes the duplicate succeed without error; a changed count of 0 is
    // the only sign that nothing was stored.
    EXPECT_TRUE(m_database->run(insert, {"a", 2}, &changed).isEmpty());
    EXPECT_EQ(changed, 0) << "the key refuses a second row";
    EXPECT_TRUE(m_database->run(insert, {"b", 3}, &changed).isEmpty());
    EXPECT_EQ(changed, 1);
    QVariant value;
    EXPECT_TRUE(m_database->runValue(valueOf, {"a"}, &value).isEmpty());
    EXPECT_EQ(value.toInt(), 1);
    // A key with no row answers no error and a null value.
    EXPECT_TRUE(m_database->runValue(valueOf, {"z"}, &value).isEmpty());
    EXPECT_TRUE(value.isNull());
}

// The error must come back on the second attempt as well, not only when preparing first fails.
TEST_F(KeptStatementTest, AStatementThatCannotBePreparedAnswersItsErrorEachTime)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        int changed = -1;
        EXPECT_FALSE(m_database->run(QStringLiteral("INSERT INTO Missing VALUES (?)"), {1}, &changed).isEmpty());
        EXPECT_EQ(changed, 0);
        // Preset to 7, so the check shows runValue clears the value on failure instead of leaving
        // it.
        QVariant value = 7;
        EXPECT_FALSE(m_database->runValue(QStringLiteral("SELECT X FROM Missing WHERE K = ?"), {1}, &value).isEmpty());
        EXPECT_TRUE(value.isNull());
    }
}

} // namespace
