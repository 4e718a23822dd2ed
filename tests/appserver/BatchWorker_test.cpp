// The service's batch worker: calls run in submission order on the worker's own connection,
// those that arrive during a group form the next one, and a group whose commit fails
// acknowledges nothing it wrote.
#include "ServerFixture.h"

#include "appserver/BatchWorker.h"
#include "outside/reportcounter/SqlText.h"

#include <QFile>
#include <QSqlQuery>

#include <condition_variable>
#include <mutex>

using namespace ravlinc;
using namespace ravlinc::appserver;
using reportcounter::execSql;
using reportcounter::ServerDatabase;
using wire::Message;

namespace {

class BatchWorkerTest : public ravlinc::testing::ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        ASSERT_TRUE(execSql(m_database->db(), "CREATE TABLE T (N INTEGER)").isEmpty());
        QString error;
        ASSERT_TRUE(worker.start(sqliteSpec(), &error)) << error.toStdString();
    }

    // A call that stores n and answers it.
    static BatchWorker::Call storing(int n)
    {
        return [n](const std::shared_ptr<ServerDatabase> &database) {
            const QString problem = database->write([n](QSqlDatabase &db) { return execSql(db, "INSERT INTO T VALUES (?)", {n}); });
            return problem.isEmpty() ? Message::result(n, n) : Message::error(n, problem);
        };
    }

    // Waits until the worker is stopped: every answer has been given then.
    std::vector<Message> answersAfterStop()
    {
        worker.stop();
        std::vector<Message> all;
        for (const std::deque<Message> &group : groups)
            all.insert(all.end(), group.begin(), group.end());
        return all;
    }

    int storedCount()
    {
        QSqlQuery query(m_database->db());
        EXPECT_TRUE(execSql(query, "SELECT COUNT(*) FROM T").isEmpty());
        return query.next() ? query.value(0).toInt() : -1;
    }

    std::vector<std::deque<Message>> groups;
    BatchWorker worker{[this] { groups.push_back(worker.takeAnswers()); }};
};

TEST_F(BatchWorkerTest, CallsThatArriveDuringAGroupFormTheNextAndAnswerInOrder)
{
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool released = false;
    worker.submit([&](const std::shared_ptr<ServerDatabase> &database) {
        std::unique_lock lock(mutex);
        started = true;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
        return storing(0)(database);
    });
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return started; });
    }
    for (int n = 1; n <= 5; ++n)
        worker.submit(storing(n));
    {
        const std::lock_guard lock(mutex);
        released = true;
    }
    changed.notify_all();
    const std::vector<Message> answers = answersAfterStop();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].size(), 1u);
    EXPECT_EQ(groups[1].size(), 5u);
    ASSERT_EQ(answers.size(), 6u);
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(answers[size_t(n)].op, Message::Op::Result);
        EXPECT_EQ(answers[size_t(n)].value.toInt(), n);
    }
    EXPECT_EQ(storedCount(), 6);
}

TEST_F(BatchWorkerTest, AFailedCommitTurnsItsResultsIntoErrors)
{
    worker.submit([](const std::shared_ptr<ServerDatabase> &database) {
        const Message stored = storing(1)(database);
        // Ends the group's transaction behind its back: the group's commit then fails.
        execSql(database->db(), "ROLLBACK");
        return stored;
    });
    const std::vector<Message> answers = answersAfterStop();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].op, Message::Op::Error);
    EXPECT_TRUE(answers[0].text.startsWith("the change could not be committed")) << answers[0].text.toStdString();
    EXPECT_EQ(storedCount(), 0);
}

TEST_F(BatchWorkerTest, AnAddressThatCannotBeOpenedIsReported)
{
    BatchWorker other{[] {}};
    reportcounter::DatabaseAddress address;
    address.path = m_dir.filePath("T/server.db");
    // A file where the folder should be.
    ASSERT_TRUE(QFile(m_dir.filePath("T")).open(QIODevice::WriteOnly));
    QString error;
    EXPECT_FALSE(other.start(address, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
