// The group waits for the connections it last answered, but never for long: one that does not
// call again costs the others a millisecond once.
#include "appserver/AnswerOutlet.h"
#include "appserver/ReturningCallers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <sys/socket.h>

using namespace ravlinc::appserver;

namespace {

// The sockets are never connected; the tests only need distinct outlet objects to stand for
// connections.
struct Outlets {
    QObject loop;
    std::vector<std::shared_ptr<AnswerOutlet>> all;

    explicit Outlets(int count)
    {
        for (int i = 0; i < count; ++i)
            all.push_back(std::make_shared<AnswerOutlet>(::socket(AF_INET, SOCK_STREAM, 0), &loop, [] {}));
    }
};

} // namespace

TEST(ReturningCallersTest, WaitsUntilEveryConnectionAnsweredHasCalledAgain)
{
    int waitsOver = 0;
    // The callback counts waits that ended by the timer rather than by every connection coming
    // back.
    ReturningCallers returning([&] { ++waitsOver; });
    Outlets outlets(3);
    // Before expect there is nothing to wait for.
    EXPECT_FALSE(returning.keepWaiting());
    returning.expect(outlets.all);
    EXPECT_FALSE(returning.arrived(outlets.all[0].get()));
    // A second arrival from the same outlet does not count again, and arrived stays false.
    EXPECT_FALSE(returning.arrived(outlets.all[0].get()));
    EXPECT_TRUE(returning.keepWaiting());
    EXPECT_FALSE(returning.arrived(outlets.all[2].get()));
    // arrived answers true only for the call that completes the set.
    EXPECT_TRUE(returning.arrived(outlets.all[1].get()));
    EXPECT_FALSE(returning.keepWaiting());
    // A wait ended by arrivals never calls the callback.
    EXPECT_EQ(waitsOver, 0);
}

TEST(ReturningCallersTest, AConnectionThatDoesNotComeBackHoldsTheGroupAMillisecondOnce)
{
    int waitsOver = 0;
    ReturningCallers returning([&] { ++waitsOver; });
    Outlets outlets(2);
    returning.expect(outlets.all);
    returning.arrived(outlets.all[0].get());
    ASSERT_TRUE(returning.keepWaiting());
    QElapsedTimer waited;
    waited.start();
    // Events are pumped so the group's timer can fire; the 5000 ms bound keeps a timer that never
    // fires from hanging the test.
    while (waitsOver == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_EQ(waitsOver, 1);
    // After the timeout the group stops waiting, so the missing connection holds the others only
    // this once.
    EXPECT_FALSE(returning.keepWaiting());
}
