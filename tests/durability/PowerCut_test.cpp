// The service answers a change only once its commit is on disk. Here the disk loses its power
// at random moments while clients store jobs and schemes through an in-process service on
// loopback: the database the disk kept must hold every answered change, once, and be sound.
#include "CutClient.h"
#include "DiskImage.h"
#include "PowerCutDisk.h"

#include "appserver/AppServerService.h"
#include "outside/reportcounter/ServerDatabase.h"
#include "outside/reportcounter/SqlText.h"
#include "tests/appserver/JobRecords.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

using namespace ravlinc;
using namespace ravlinc::testing;
using CutKind = PowerCutDisk::CutKind;

namespace {

constexpr int kClients = 4;
constexpr int kMostAnswersBeforeCut = 400;
constexpr int kMostOperationsAfter = 40;
struct Cut {
    CutKind kind;
    const char *name;
};
const Cut kCuts[] = {
    {CutKind::Nothing, "nothing unsynced kept"},
    {CutKind::TornLastPage, "the last page torn"},
    {CutKind::PagesAtRandom, "unsynced pages kept at random"},
};

PowerCutDisk &disk()
{
    static PowerCutDisk instance("powercut");
    return instance;
}

const Workload kJobs{
    "jobs",
    [](int round, int client, int n) {
        const QString tag = QStringLiteral("R%1C%2N%3").arg(round).arg(client).arg(n);
        return Write{QStringLiteral("Request"), {jobRecord(tag)}, tag, QString()};
    },
    [](const Write &, const Variant &answer) -> std::optional<QString> {
        const QString reference = answer.toString();
        if (reference.isEmpty() || reference.compare(QLatin1String("ERROR"), Qt::CaseInsensitive) == 0)
            return std::nullopt;
        return reference;
    },
    "SELECT USER_ID, JOB_REF FROM RC_JOB",
};

// Every other write saves a new scheme, the others save one scheme of the client again.
const Workload kSchemes{
    "schemes",
    [](int round, int client, int n) {
        const bool again = n % 2 == 1;
        const QString name = QStringLiteral("R%1C%2").arg(round).arg(client) + (again ? QString() : QStringLiteral("N%1").arg(n));
        const QString value = QString::number(n);
        return Write{QStringLiteral("InsertConTable"),
                     {Variant::list({name, "DS", "20261213", "RAVLIN", "sp01.style;", value, again})}, name, value};
    },
    [](const Write &write, const Variant &answer) -> std::optional<QString> {
        if (!answer.toString().isEmpty())
            return std::nullopt;
        return write.value;
    },
    "SELECT NCONDITION, VCONDITION FROM CONSAVE",
};

// Runs the event loop, on which the service lives, until `done`.
bool serveUntil(const std::function<bool()> &done)
{
    // A guard against a hang, not a measure of time.
    const QDeadlineTimer guard(60000);
    QTimer tick;
    tick.start(1);
    while (!done()) {
        if (guard.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

class PowerCutTest : public ::testing::Test {
protected:
    struct Round {
        int number;
        quint32 seed;
        int answersBeforeCut;
        int operationsAfter;
        Cut cut;
    };

    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    reportcounter::DatabaseAddress address() const
    {
        reportcounter::DatabaseAddress spec;
        spec.path = m_dir.filePath(QStringLiteral("server.db"));
        spec.vfs = disk().vfsName();
        return spec;
    }

    static Round plan(int number)
    {
        const quint32 seed = std::random_device()();
        std::mt19937 random(seed);
        return {number, seed, std::uniform_int_distribution(1, kMostAnswersBeforeCut)(random),
                std::uniform_int_distribution(0, kMostOperationsAfter)(random), kCuts[number % std::size(kCuts)]};
    }

    // The service runs on the disk until `cutWhen` has cut its power and every client has
    // stopped; then the power comes back.
    std::vector<CutClientOutcome> serveUntilCut(const Workload &workload, int round, const std::function<void(const CutClientCounts &)> &cutWhen)
    {
        auto service = std::make_unique<appserver::AppServerService>(address(), appserver::ServiceLimits());
        QString error;
        EXPECT_TRUE(service->listen(QHostAddress::LocalHost, 0, &error)) << error.toStdString();
        CutClientCounts counts;
        std::vector<CutClientOutcome> outcomes(kClients);
        std::vector<std::unique_ptr<QThread>> clients;
        const quint16 port = service->port();
        for (int c = 0; c < kClients; ++c) {
            clients.emplace_back(QThread::create([&, c] { outcomes[size_t(c)] = runCutClient(port, workload, round, c, disk(), counts); }));
            clients.back()->start();
        }
        const auto stopped = [&] { return std::none_of(clients.begin(), clients.end(), [](auto &t) { return t->isRunning(); }); };
        EXPECT_TRUE(serveUntil([&] {
            cutWhen(counts);
            // Clients that all stopped on their own end the round as well.
            if (stopped() && !disk().isCut())
                disk().cutAfter(0, CutKind::Nothing, 0);
            return disk().isCut() && stopped();
        }));
        service->shutdown();
        service.reset();
        disk().powerOn();
        return outcomes;
    }

    void runRound(const Workload &workload, const Round &round)
    {
        SCOPED_TRACE(QStringLiteral("%1, round %2, seed %3: cut %4 operations after %5 answers, %6")
                         .arg(QLatin1String(workload.name)).arg(round.number).arg(round.seed)
                         .arg(round.operationsAfter).arg(round.answersBeforeCut).arg(QLatin1String(round.cut.name)).toStdString());
        bool armed = false;
        const auto outcomes = serveUntilCut(workload, round.number, [&](const CutClientCounts &counts) {
            if (!armed && counts.answered >= round.answersBeforeCut) {
                disk().cutAfter(round.operationsAfter, round.cut.kind, round.seed);
                armed = true;
            }
        });
        for (const CutClientOutcome &outcome : outcomes) {
            EXPECT_EQ(outcome.failure, "") << "before the power went";
            EXPECT_EQ(outcome.refused, 0) << outcome.lastRefusal.toStdString();
        }
        expect(outcomes);
        checkImage(workload);
    }

    // What the disk must keep: every answered write, or the one its client sent after it.
    void expect(const std::vector<CutClientOutcome> &outcomes)
    {
        for (const CutClientOutcome &outcome : outcomes) {
            for (const auto &[key, value] : outcome.answered)
                m_expected[key] = {value};
            if (outcome.unanswered && m_expected.contains(outcome.unanswered->first))
                m_expected[outcome.unanswered->first].insert(outcome.unanswered->second);
        }
    }

    // From now on each key must keep the value the disk kept.
    void checkImage(const Workload &workload)
    {
        const DiskImage image = DiskImage::of(address().path, workload.rowsQuery);
        ASSERT_EQ(image.problem, "");
        EXPECT_EQ(image.integrity, QStringList{QStringLiteral("ok")});
        int lost = 0;
        for (auto expected = m_expected.begin(); expected != m_expected.end(); ++expected) {
            const QList<QString> stored = image.rows.values(expected.key());
            EXPECT_LE(stored.size(), 1) << "stored twice: " << expected.key().toStdString();
            if (stored.isEmpty() || !expected.value().contains(stored.first())) {
                ++lost;
                continue;
            }
            expected.value() = {stored.first()};
        }
        EXPECT_EQ(lost, 0) << "answered but not kept, of " << m_expected.size();
    }

    QTemporaryDir m_dir;
    QHash<QString, QSet<QString>> m_expected;
};

} // namespace

TEST_F(PowerCutTest, EveryAnsweredJobOutlivesTheCuts)
{
    for (int number = 0; number < 24 && !HasFatalFailure(); ++number)
        runRound(kJobs, plan(number));
}

TEST_F(PowerCutTest, EverySavedSchemeOutlivesTheCuts)
{
    for (int number = 0; number < 12 && !HasFatalFailure(); ++number)
        runRound(kSchemes, plan(number));
}

// The system may drop what it could not write and call the next sync a success; a commit
// answered after that follows the lost ones in the log and would go with them.
TEST_F(PowerCutTest, AfterAFailedSyncOfTheLogNothingMoreIsAnswered)
{
    constexpr int kAnswersBeforeFailure = 20;
    constexpr int kCallsAfterFailure = 200;
    int failedAt = -1;
    const auto outcomes = serveUntilCut(kJobs, 0, [&](const CutClientCounts &counts) {
        const int calls = counts.answered + counts.refused;
        if (failedAt < 0 && counts.answered >= kAnswersBeforeFailure) {
            disk().failNextSync(address().path + QStringLiteral("-wal"));
            failedAt = calls;
        }
        if (failedAt >= 0 && calls >= failedAt + kCallsAfterFailure)
            disk().cutAfter(0, CutKind::Nothing, 0);
    });
    for (const CutClientOutcome &outcome : outcomes) {
        EXPECT_EQ(outcome.failure, "");
        EXPECT_TRUE(outcome.lastRefusal.contains(QLatin1String("could not be synced"))) << outcome.lastRefusal.toStdString();
    }
    expect(outcomes);
    checkImage(kJobs);
}
