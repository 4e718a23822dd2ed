// The service's group commit: the calls of a group run as they are submitted, on one
// connection, and share one commit; the next group starts afresh, and a group whose commit
// fails acknowledges nothing it wrote.
#include "ServerFixture.h"

#include "appserver/GroupCommit.h"
#include "outside/reportcounter/SqlText.h"

#include <QSqlQuery>

using namespace ravlinc;
using namespace ravlinc::appserver;
using reportcounter::execSql;
using reportcounter::ServerDatabase;
using wire::Message;

namespace {

class GroupCommitTest : public ravlinc::testing::ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        ASSERT_TRUE(execSql(m_database->db(), "CREATE TABLE T (N INTEGER)").isEmpty());
        group.emplace(m_database);
    }

    // A call that stores n and answers it.
    static GroupCommit::Call storing(int n)
    {
        return [n](const std::shared_ptr<ServerDatabase> &database) {
            const QString problem = database->write([n](QSqlDatabase &db) { return execSql(db, "INSERT INTO T VALUES (?)", {n}); });
            return problem.isEmpty() ? Message::result(n, n) : Message::error(n, problem);
        };
    }

    // The rows another connection sees: only what was committed.
    int committedCount()
    {
        QString error;
        const auto other = ServerDatabase::open(sqliteSpec(), &error);
        QSqlQuery query(other->db());
        EXPECT_TRUE(execSql(query, "SELECT COUNT(*) FROM T").isEmpty());
        return query.next() ? query.value(0).toInt() : -1;
    }

    std::optional<GroupCommit> group;
};

TEST_F(GroupCommitTest, AGroupAnswersInOrderAfterOneCommitAndTheNextStartsAfresh)
{
    for (int n = 0; n < 3; ++n)
        group->submit(storing(n));
    // Still inside the group's transaction, the third call sees no commit yet.
    group->submit([this](const std::shared_ptr<ServerDatabase> &database) {
        EXPECT_TRUE(database->inBatch());
        return Message::result(3, committedCount());
    });
    ASSERT_TRUE(group->hasPending());
    const std::vector<Message> answers = group->commit();
    EXPECT_FALSE(group->hasPending());
    ASSERT_EQ(answers.size(), 4u);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(answers[size_t(n)].op, Message::Op::Result);
        EXPECT_EQ(answers[size_t(n)].value.toInt(), n);
    }
    EXPECT_EQ(answers[3].value.toInt(), 0);
    EXPECT_EQ(committedCount(), 3);

    group->submit(storing(4));
    const std::vector<Message> next = group->commit();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].value.toInt(), 4);
    EXPECT_EQ(committedCount(), 4);
    EXPECT_TRUE(group->commit().empty());
}

TEST_F(GroupCommitTest, AFailedCommitTurnsItsResultsIntoErrors)
{
    group->submit(storing(1));
    group->submit([](const std::shared_ptr<ServerDatabase> &database) {
        // Ends the group's transaction behind its back: the group's commit then fails.
        execSql(database->db(), "ROLLBACK");
        return Message::error(2, "refused");
    });
    const std::vector<Message> answers = group->commit();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].op, Message::Op::Error);
    EXPECT_TRUE(answers[0].text.startsWith("the change could not be committed")) << answers[0].text.toStdString();
    EXPECT_EQ(answers[1].text, "refused");
    EXPECT_EQ(committedCount(), 0);
}

} // namespace
