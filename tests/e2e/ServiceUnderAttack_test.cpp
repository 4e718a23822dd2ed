// One client cannot stall or exhaust the service: each attack runs while a well-behaved client
// calls, whose calls must all be answered; afterwards the service holds about the memory and
// exactly the descriptors it held before. The attacks are small, but past the service's bounds.
#include "ProcessStatus.h"
#include "RawWire.h"
#include "ServiceFixture.h"

#include "outside/reportcounter/ReportCounterModule.h"
#include "platform/wire/WireLimits.h"

#include <QThread>
#include <QtEndian>

#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace ravlinc;
using namespace ravlinc::testing;
using wire::Message;

namespace {

constexpr int kGoodCalls = 20;
// Memory the service may keep after an attack: caches, the allocator's slack.
constexpr qint64 kKeptAfterAttackKiB = 32 * 1024;

// A connection written to with plain system calls, so that a test can stop writing the moment
// the service stops reading.
class StallingSender {
public:
    explicit StallingSender(quint16 port) : m_descriptor(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_descriptor, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    ~StallingSender() { ::close(m_descriptor); }
    StallingSender(const StallingSender &) = delete;
    StallingSender &operator=(const StallingSender &) = delete;

    bool connected() const { return m_connected; }

    // Writes until all is sent or the service has taken nothing for a while; what was sent.
    qint64 sendUntilStalled(const QByteArray &bytes)
    {
        qint64 sent = 0;
        while (sent < bytes.size()) {
            pollfd writable{m_descriptor, POLLOUT, 0};
            if (::poll(&writable, 1, 200) <= 0)
                break;
            const ssize_t now = ::send(m_descriptor, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (now < 0 && errno != EAGAIN && errno != EINTR)
                break;
            sent += qMax<ssize_t>(now, 0);
        }
        return sent;
    }

private:
    int m_descriptor;
    bool m_connected = false;
};

QByteArray lengthPrefix(quint32 length)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(length, bytes.data());
    return bytes;
}

// A call of Request whose argument is an array of `count` empty arrays, in a frame of its own.
QByteArray callOfEmptyArrays(quint32 count)
{
    const QByteArray payload = QByteArray::fromHex("a4626f706463616c6c6269640566" "6d6574686f6467526571756573746461726773" "819a")
        + lengthPrefix(count) + QByteArray(qsizetype(count), '\x80');
    return lengthPrefix(quint32(payload.size())) + payload;
}

class ServiceUnderAttack : public ServiceFixture {
protected:
    QStringList serviceOptions() const override
    {
        return {QStringLiteral("--idle-timeout"), QStringLiteral("60"), QStringLiteral("--max-connections"), QStringLiteral("40")};
    }

    // How many of the good client's calls got their own answer.
    int goodCallsAnswered(RawWire &client)
    {
        int answered = 0;
        for (int id = 1; id <= kGoodCalls; ++id) {
            client.send(Message::call(id, "ErrorDescript", {}));
            const auto answer = client.answer();
            answered += answer && answer->op == Message::Op::Result && answer->id == id;
        }
        return answered;
    }

    // The service's memory and descriptors with the good client connected and served once.
    void noteStart(RawWire &good)
    {
        ASSERT_EQ(goodCallsAnswered(good), kGoodCalls);
        m_startKiB = residentKiB(m_service->pid());
        m_startDescriptors = openDescriptors(m_service->pid());
    }

    // Connections that ended are gone once the service's loop has seen them go.
    void expectBackToStart()
    {
        for (int tries = 0; tries < 50 && openDescriptors(m_service->pid()) != m_startDescriptors; ++tries)
            QThread::msleep(100);
        EXPECT_EQ(openDescriptors(m_service->pid()), m_startDescriptors);
        EXPECT_LT(residentKiB(m_service->pid()), m_startKiB + kKeptAfterAttackKiB);
    }

    qint64 m_startKiB = 0;
    int m_startDescriptors = 0;
};

} // namespace

TEST_F(ServiceUnderAttack, AMaximalFrameOfTinyItemsIsRefusedBeforeItsValuesAreBuilt)
{
    auto good = openedClient();
    noteStart(*good);
    {
        auto attacker = openedClient();
        const quint32 items = quint32(wire::kMaxFrameBytes) - 64;
        attacker->sendBytes(callOfEmptyArrays(items));
        const auto refused = attacker->answer(30000);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->op, Message::Op::Error);
        EXPECT_TRUE(refused->text.contains(QLatin1String("items"))) << refused->text.toStdString();
        EXPECT_EQ(goodCallsAnswered(*good), kGoodCalls);
        // Still usable: the frame itself was sound.
        attacker->send(Message::call(2, "ErrorDescript", {}));
        const auto next = attacker->answer();
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->op, Message::Op::Result);
        EXPECT_LT(residentKiB(m_service->pid()), m_startKiB + kKeptAfterAttackKiB);
    }
    expectBackToStart();
}

TEST_F(ServiceUnderAttack, AClientThatDoesNotReadItsAnswersStopsBeingRead)
{
    auto good = openedClient();
    noteStart(*good);
    {
        auto attacker = openedClient();
        // Answers of 32 KiB each: 3,000 of them would be 96 MiB held for a client that reads none.
        const QString bulky(32 * 1024, QLatin1Char('v'));
        attacker->send(Message::call(1, "InsertConTable", {Variant::list({"big", "DS", "20261212", "RAVLIN", "sp01.style;", bulky, false})}));
        attacker->send(Message::call(2, "LoadTable", {Variant::list({"DS", "RAVLIN"})}));
        constexpr int kRowsCalls = 3000;
        QByteArray calls;
        for (int id = 3; id < 3 + kRowsCalls; ++id)
            calls += wire::frame(wire::encodeMessage(Message::rows(id, "pvdConSave")));
        attacker->sendBytes(calls);
        EXPECT_EQ(goodCallsAnswered(*good), kGoodCalls);
        QThread::msleep(500);  // the service does what it can meanwhile
        EXPECT_LT(residentKiB(m_service->pid()), m_startKiB + kKeptAfterAttackKiB);
        // Nothing is lost: read late, every answer comes, in order.
        for (int id = 1; id < 3 + kRowsCalls; ++id) {
            const auto answer = attacker->answer();
            ASSERT_TRUE(answer.has_value()) << "answer " << id;
            ASSERT_EQ(answer->id, id);
            ASSERT_EQ(answer->op, Message::Op::Result);
        }
    }
    expectBackToStart();
}

TEST_F(ServiceUnderAttack, StalledLargeFramesHoldNoMoreThanTheBoundAcrossConnections)
{
    auto good = openedClient();
    noteStart(*good);
    {
        // Twelve frames announcing 16 MiB, 15 MiB of each sent: 180 MiB against a bound of 128.
        std::vector<std::unique_ptr<StallingSender>> stalled;
        const QByteArray body = lengthPrefix(quint32(wire::kMaxFrameBytes)) + QByteArray(15 * 1024 * 1024, '\x80');
        for (int i = 0; i < 12; ++i) {
            stalled.push_back(std::make_unique<StallingSender>(port()));
            ASSERT_TRUE(stalled.back()->connected());
            stalled.back()->sendUntilStalled(body);
        }
        EXPECT_EQ(goodCallsAnswered(*good), kGoodCalls);
        EXPECT_LT(residentKiB(m_service->pid()), m_startKiB + 128 * 1024 + kKeptAfterAttackKiB);
    }
    EXPECT_EQ(goodCallsAnswered(*good), kGoodCalls);
    expectBackToStart();
}

class ServiceWithShortIdleTime : public ServiceUnderAttack {
protected:
    QStringList serviceOptions() const override { return {QStringLiteral("--idle-timeout"), QStringLiteral("1")}; }
};

TEST_F(ServiceWithShortIdleTime, ClosesIdleAndSlowConnections)
{
    auto good = openedClient();
    noteStart(*good);
    RawWire silent;
    ASSERT_TRUE(silent.connectTo(port()));
    RawWire slow;
    ASSERT_TRUE(slow.connectTo(port()));
    slow.sendBytes(lengthPrefix(1000) + QByteArray(10, 'x'));
    // The good client keeps calling, more often than the idle time, while the others are closed.
    bool silentClosed = false;
    bool slowClosed = false;
    for (int id = 1; id <= 100 && !(silentClosed && slowClosed); ++id) {
        good->send(Message::call(id, "ErrorDescript", {}));
        const auto answer = good->answer();
        ASSERT_TRUE(answer.has_value());
        ASSERT_EQ(answer->id, id);
        silentClosed = silent.closedByServer(100);
        slowClosed = slow.closedByServer(100);
    }
    EXPECT_TRUE(silentClosed);
    EXPECT_TRUE(slowClosed);
    EXPECT_TRUE(m_service->log().contains(QLatin1String("closed: no message for 1 s")));
    expectBackToStart();
}

TEST_F(ServiceUnderAttack, AtTheConnectionCapFurtherClientsWaitUntilOneEnds)
{
    auto good = openedClient();
    noteStart(*good);
    std::vector<std::unique_ptr<RawWire>> holders;
    for (int i = 1; i < 40; ++i)
        holders.push_back(openedClient());
    RawWire waiting;
    ASSERT_TRUE(waiting.connectTo(port()));  // in the backlog
    waiting.send(Message::open(reportcounter::kModuleClassName));
    holders.clear();
    const auto ready = waiting.answer();
    ASSERT_TRUE(ready.has_value());
    EXPECT_EQ(ready->op, Message::Op::Ready);
    EXPECT_EQ(goodCallsAnswered(*good), kGoodCalls);
    EXPECT_TRUE(m_service->log().contains(QLatin1String("40 connections: accepting no more until a connection ends")));
}

class ServiceOutOfDescriptors : public ServiceUnderAttack {
protected:
    QStringList serviceOptions() const override { return {}; }
    int serviceDescriptorLimit() const override { return 64; }
};

TEST_F(ServiceOutOfDescriptors, WaitsWithoutSpinningUntilAConnectionEnds)
{
    auto good = openedClient();
    noteStart(*good);
    {
        std::vector<std::unique_ptr<StallingSender>> crowd;
        for (int i = 0; i < 80; ++i)
            crowd.push_back(std::make_unique<StallingSender>(port()));
        QThread::msleep(300);
        const qint64 before = processorTicks(m_service->pid());
        QThread::msleep(1000);
        // A service retrying accept in a loop would use the whole second (100 ticks).
        EXPECT_LT(processorTicks(m_service->pid()) - before, 20);
        EXPECT_EQ(goodCallsAnswered(*good), kGoodCalls);
    }
    auto later = openedClient();
    EXPECT_EQ(goodCallsAnswered(*later), kGoodCalls);
    later.reset();
    expectBackToStart();
    EXPECT_TRUE(m_service->log().contains(QLatin1String("cannot accept a connection")));
}
