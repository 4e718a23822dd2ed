// ravlinc-appserver as a process: the plug-in's connection layer against it, hostile input,
// graceful shutdown and the inspection and call commands.
#include "RawWire.h"
#include "ServiceFixture.h"

#include "outside/reportcounter/ReportCounterModule.h"
#include "platform/data/TClientDataSet.h"
#include "tests/data/SchemeDataSet.h"
#include "platform/data/TSocketConnection.h"
#include "platform/data/WireErrors.h"
#include "platform/wire/WireLimits.h"
#include "tests/appserver/JobRecords.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>
#include <QtEndian>

using namespace ravlinc;
using namespace ravlinc::testing;
using wire::Message;

namespace {

// exitCode is -1 when the program did not exit normally, so a crash never reads as an exit code.
// out holds standard output only.
struct CommandResult {
    int exitCode = -1;
    QString out;
};

// Runs the service program with `args`, waits up to 30 seconds and keeps only what it printed to
// standard output.
CommandResult runCommand(const QStringList &args)
{
    QProcess process;
    process.start(appServerProgram(), args);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardOutput())};
}

class ServiceTest : public ServiceFixture {
protected:
    // Opens through the plug-in's socket connection with the module's class name, so each test
    // using it starts with an opened module.
    void connect(TSocketConnection &connection)
    {
        connection.SetAddress("127.0.0.1");
        connection.SetPort(port());
        connection.SetServerName(reportcounter::kModuleClassName);
        connection.Open();
    }
};

} // namespace

TEST_F(ServiceTest, TheConnectionLayerSubmitsJobsAndReadsSchemes)
{
    TSocketConnection connection;
    connect(connection);
    AutomationPtr server = automationOf(connection.AppServer(), "AppServer");

    // A job reference has eight characters. A record that is not a job yields the text ERROR,
    // after which ErrorDescript must hold a reason.
    const QString reference = server->call("Request", {jobRecord()}).toString();
    ASSERT_EQ(reference.size(), 8) << reference.toStdString();
    EXPECT_EQ(server->call("Request", {Variant(1)}).toString(), "ERROR");
    EXPECT_FALSE(server->call("ErrorDescript").toString().isEmpty());

    // A scheme name outside ASCII must come back through the data set as stored; an empty answer
    // means it was saved.
    EXPECT_EQ(server->call("InsertConTable", {Variant::list({QStringLiteral("方案一"), "DS", "20261212", "RAVLIN", "sp01.style;", "v", false})}).toString(), "");
    server->call("LoadTable", {Variant::list({"DS", "RAVLIN"})});
    TClientDataSet data;
    // The data set opens after LoadTable, then must find the scheme by its three key values with
    // its creation date intact.
    ravlinc::testing::openSchemeDataSet(data, connection);
    ASSERT_TRUE(data.FindKey({QStringLiteral("方案一"), "DS", "RAVLIN"}));
    EXPECT_EQ(data.FieldByName("CREATE_DATE")->AsString(), "20261212");

    // The jobs command reads the database directly, so the job must already be stored once Request
    // has answered.
    const CommandResult shown = runCommand({"jobs", "show", reference, "--database", databaseSpec()});
    ASSERT_EQ(shown.exitCode, 0);
    const QJsonObject job = QJsonDocument::fromJson(shown.out.toUtf8()).object();
    EXPECT_EQ(job["JOB_REF"].toString(), reference);
    EXPECT_EQ(job["USER_ID"].toString(), "DS");
}

TEST_F(ServiceTest, AnUnknownServerClassIsAnErrorAnswer)
{
    TSocketConnection connection;
    connection.SetAddress("127.0.0.1");
    connection.SetPort(port());
    connection.SetServerName("RAVLINS.Class1");
    // Opening with a class name the service does not serve throws RemoteError and leaves the
    // connection closed.
    EXPECT_THROW(connection.Open(), RemoteError);
    EXPECT_FALSE(connection.Connected());
}

TEST_F(ServiceTest, EveryCallOfAConnectionSeesItsOwnModule)
{
    TSocketConnection first;
    TSocketConnection second;
    connect(first);
    connect(second);
    automationOf(first.AppServer(), "first")->call("Request", {Variant("bad")});
    EXPECT_FALSE(automationOf(first.AppServer(), "first")->call("ErrorDescript").toString().isEmpty());
    // The first connection's module holds an error while the second's stays empty, so each
    // connection keeps its own last error.
    EXPECT_TRUE(automationOf(second.AppServer(), "second")->call("ErrorDescript").toString().isEmpty());
}

// One malformed input case: the raw bytes sent as they are, and whether the server closes the
// connection after its error answer.
struct Hostile {
    const char *name;
    QByteArray bytes;
    bool closes;  // the frame boundaries are lost: the server answers and closes
};

// Builds the four-byte big-endian length that heads a frame, so tests can hand-make headers that
// disagree with the bytes that follow.
QByteArray lengthPrefix(quint32 length)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(length, bytes.data());
    return bytes;
}

QByteArray deeplyNestedCall()
{
    // {"op": "call", "id": 5, "method": "Request", "args": [[[[...]]]]}
    QByteArray payload = QByteArray::fromHex("a4626f706463616c6c6269640566" "6d6574686f6467526571756573746461726773");
    // Nests the arguments kMaxNestingDepth + 5 levels deep, five past the depth the wire accepts.
    payload += QByteArray(wire::kMaxNestingDepth + 5, '\x81') + QByteArray::fromHex("01");
    return wire::frame(payload);
}

class HostileInput : public ServiceTest, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileInput, GetsAnErrorAnswerWhileOthersAreServed)
{
    auto bystander = openedClient();
    // The bystander opens first and must still be served after the malformed input, so one
    // connection's bad frame stalls no other.
    auto attacker = openedClient();
    attacker->sendBytes(GetParam().bytes);
    const auto answer = attacker->answer();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->op, Message::Op::Error);
    EXPECT_FALSE(answer->text.isEmpty());
    // Only the oversized case loses the frame boundaries and is closed; in every other case the
    // same connection must still answer a normal call.
    if (GetParam().closes) {
        EXPECT_TRUE(attacker->closedByServer());
    } else {
        attacker->send(Message::call(9, "ErrorDescript", {}));
        const auto next = attacker->answer();
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->op, Message::Op::Result);
    }
    bystander->send(Message::call(1, "Request", {jobRecord()}));
    const auto served = bystander->answer();
    ASSERT_TRUE(served.has_value());
    EXPECT_EQ(served->op, Message::Op::Result);
    EXPECT_EQ(served->value.toString().size(), 8);
}

// Each case's `name` becomes the suffix of its test name through the last argument.
INSTANTIATE_TEST_SUITE_P(Frames, HostileInput, ::testing::Values(
    Hostile{"garbage", wire::frame(QByteArray::fromHex("ffff00deadbeef")), false},
    Hostile{"truncatedCbor", wire::frame(QByteArray::fromHex("a2626f7064")), false},
    Hostile{"notAMap", wire::frame(QByteArray::fromHex("8301020f")), false},
    Hostile{"emptyFrame", wire::frame(QByteArray()), false},
    Hostile{"deepNesting", deeplyNestedCall(), false},
    Hostile{"unknownMethod", wire::frame(wire::encodeMessage(Message::call(3, "FormatDisk", {}))), false},
    Hostile{"wrongArgumentCount", wire::frame(wire::encodeMessage(Message::call(4, "GetPower", {}))), false},
    Hostile{"wrongArgumentShape", wire::frame(wire::encodeMessage(Message::call(4, "LoadTable", {"DS"}))), false},
    Hostile{"unknownProvider", wire::frame(wire::encodeMessage(Message::rows(6, "pvdSecrets"))), false},
    Hostile{"serverMessage", wire::frame(wire::encodeMessage(Message::result(7, 1))), false},
    Hostile{"oversized", lengthPrefix(quint32(wire::kMaxFrameBytes + 1)) + QByteArray(64, 'x'), true}),
    [](const auto &info) { return std::string(info.param.name); });

// The quitter announces 1000 bytes, sends 10 and disconnects when it leaves scope; the service
// must drop it and still serve a new client.
TEST_F(ServiceTest, ATruncatedFrameAndAnAbruptCloseHarmNoOne)
{
    {
        RawWire quitter;
        ASSERT_TRUE(quitter.connectTo(port()));
        quitter.sendBytes(lengthPrefix(1000) + QByteArray(10, 'x'));
    }
    auto client = openedClient();
    client->send(Message::call(1, "ErrorDescript", {}));
    const auto answer = client->answer();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->op, Message::Op::Result);
}

TEST_F(ServiceTest, AClientThatReadsLateGetsEveryAnswerWholeAndInOrder)
{
    auto client = openedClient();
    // Answers of about a megabyte each, far more than the socket takes before the client reads.
    const QString bulky(1024 * 1024, QLatin1Char('v'));
    client->send(Message::call(1, "InsertConTable", {Variant::list({"big", "DS", "20261212", "RAVLIN", "sp01.style;", bulky, false})}));
    client->send(Message::call(2, "LoadTable", {Variant::list({"DS", "RAVLIN"})}));
    // Each of the 24 rows calls answers with the megabyte scheme, so tens of megabytes queue
    // behind a socket nobody reads yet.
    constexpr int kRows = 24;
    for (int id = 3; id < 3 + kRows; ++id)
        client->send(Message::rows(id, "pvdConSave"));
    // The last id is 3 + kRows = 27, so the loop below expects ids 1 to 27 in order.
    client->send(Message::call(3 + kRows, "ErrorDescript", {}));
    // Reads only once the service has answered a bulky call: its answers then wait behind a
    // socket the client has not emptied, and the service holds back the rest until it drains.
    const auto answeredBulkyCall = [this] {
        QFile log(m_dir.filePath(QStringLiteral("serve.log")));
        // The service's log lives in the fixture directory, and a rows pvdConSave line in it marks
        // one bulky answer as sent.
        return log.open(QIODevice::ReadOnly) && log.readAll().contains(" rows pvdConSave -> ");
    };
    QDeadlineTimer patience(30000);
    while (!answeredBulkyCall() && !patience.hasExpired())
        QThread::msleep(10);
    ASSERT_TRUE(answeredBulkyCall()) << "the service never answered a bulky call";
    // Every id must come back as a Result in the order sent, and each rows answer must carry the
    // bulky value whole.
    for (int id = 1; id <= 3 + kRows; ++id) {
        const auto answer = client->answer();
        ASSERT_TRUE(answer.has_value()) << "answer " << id;
        EXPECT_EQ(answer->op, Message::Op::Result) << answer->text.toStdString();
        EXPECT_EQ(answer->id, id);
        if (id >= 3 && id < 3 + kRows) {
            EXPECT_TRUE(answer->value.debugText().contains(QLatin1String("vvvv"))) << "answer " << id;
        }
    }
}

// A raw client calls without opening a module first; the answer is an error carrying the call's
// own id.
TEST_F(ServiceTest, CallsBeforeOpenAreRefused)
{
    RawWire client;
    ASSERT_TRUE(client.connectTo(port()));
    client.send(Message::call(1, "Request", {jobRecord()}));
    const auto answer = client.answer();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->op, Message::Op::Error);
    EXPECT_EQ(answer->id, 1);
}

TEST_F(ServiceTest, SigtermKeepsAcknowledgedJobsAndExitsZero)
{
    QStringList references;
    {
        TSocketConnection connection;
        connect(connection);
        for (int i = 0; i < 5; ++i)
            references << automationOf(connection.AppServer(), "AppServer")->call("Request", {jobRecord()}).toString();
        // The service is ended while the connection is still open, yet the five answered jobs must
        // then appear in the list read from the database.
        EXPECT_EQ(m_service->terminate(), 0);
    }
    const CommandResult listed = runCommand({"jobs", "list", "--database", databaseSpec()});
    ASSERT_EQ(listed.exitCode, 0);
    for (const QString &reference : references)
        EXPECT_TRUE(listed.out.contains(reference)) << reference.toStdString();
}

TEST_F(ServiceTest, EveryCallHasOneLogLineWhateverItsNameHolds)
{
    {
        const auto client = openedClient();
        // Names with a line feed or a carriage return must not split a log line; each break comes
        // back as a space.
        for (const char *method : {"Request", "Bad\nName", "Bad\rName"}) {
            client->send(Message::call(1, method, {jobRecord()}));
            ASSERT_TRUE(client->answer().has_value());
        }
    }
    ASSERT_EQ(m_service->terminate(), 0);
    // Matches a timestamp, the loopback client's port, "call -> answer" and a duration in
    // microseconds; group 1 is the call.
    static const QRegularExpression callLine(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} 127\\.0\\.0\\.1:\\d+ (.+) -> (.+) \\(\\d+ us\\)$"));
    QStringList calls;
    for (const QString &line : m_service->log().split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch match = callLine.match(line); match.hasMatch())
            calls << match.captured(1);
    }
    // Opening the module is logged as a call of its own, ahead of the three sent calls.
    EXPECT_EQ(calls, QStringList({"open ReportCounterS.dmReportCounter", "Request", "Bad Name", "Bad Name"}));
}

TEST_F(ServiceTest, TheCallCommandAnswersInJsonWithItsExitCodes)
{
    const QString target = QStringLiteral("127.0.0.1:%1").arg(port());
    // The argument array is passed as JSON text, and the printed JSON object's result array must
    // start with Y.
    const CommandResult power = runCommand({"call", target, "GetPower", R"([["demo", "ADMIN", "RAVLIN", ""]])"});
    EXPECT_EQ(power.exitCode, 0);
    EXPECT_EQ(QJsonDocument::fromJson(power.out.toUtf8()).object()["result"].toArray().at(0).toString(), "Y");
    // Exit code 1 marks an error answer from the service; 2 marks arguments that are not JSON, a
    // missing job reference or no service at the target.
    EXPECT_EQ(runCommand({"call", target, "NoSuchMethod", "[]"}).exitCode, 1);
    EXPECT_EQ(runCommand({"call", target, "GetPower", "not json"}).exitCode, 2);
    EXPECT_EQ(runCommand({"call", "127.0.0.1:1", "GetPower", "[]"}).exitCode, 2);
    EXPECT_EQ(runCommand({"jobs", "show"}).exitCode, 2);
}
