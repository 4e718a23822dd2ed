// The host-service call layer against the real host services and against hosts that lack
// members or raise.

#include "plugin/HostServices.h"

#include "outside/workcenter/WorkCenterManager.h"
#include "platform/core/DispatchTable.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace ravlinc::test {
namespace {

using Service = HostServices::Service;

// Fills the four common fields and leaves every other `RecordQuery` field at its default.
HostServices::RecordQuery recordQuery(const QString &table, const QString &query, const QString &database = {},
                                      const Variant &keys = {})
{
    HostServices::RecordQuery q;
    q.table = table;
    q.query = query;
    q.database = database;
    q.keys = keys;
    return q;
}

// Backs the services with a real WorkCenterManager on a fresh database file in a temporary folder.
// Counter, Validator and F2Window are connected before each test, and a failure names the
// service's source.
class RealHostServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const workcenter::HostSettings settings{m_dir.filePath(QStringLiteral("company.db")),
                                                workcenter::HostLanguage::English};
        services = HostServices(Variant(AutomationPtr(std::make_shared<workcenter::WorkCenterManager>(settings))));
        for (Service service : {Service::Counter, Service::Validator, Service::F2Window})
            ASSERT_TRUE(services.connect(service)) << HostServices::sourceName(service).toStdString();
    }

    HostServices services;

private:
    QTemporaryDir m_dir;
};

// Acts on the next modal window once it is up.
void whenModalShown(std::function<void(QDialog *)> act)
{
    // Polls through the event loop every 50 ms until a modal dialog is active, then acts on it
    // once. Polling never gives up, so the call must come before the blocking call that opens the
    // dialog.
    QTimer::singleShot(50, [act = std::move(act)] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            act(dialog);
        else
            whenModalShown(act);
    });
}

TEST_F(RealHostServices, HostMembers)
{
    // The real host reports product 9; with no host or no product member the services answer 3.
    EXPECT_EQ(services.productId(), 9);
    EXPECT_TRUE(services.versionType());
    // The message text keeps its printf-style placeholder unfilled.
    const HostServicesAnswer<QString> message = services.message(QStringLiteral("E"), QStringLiteral("000001"));
    ASSERT_TRUE(message) << message.error().toStdString();
    EXPECT_TRUE(message.value().contains(QLatin1String("%s")));
    // An unknown file name gives a successful empty answer, not an error.
    EXPECT_EQ(services.fileList(QStringLiteral("NOSUCH.DLL")).value(), QString());
}

TEST_F(RealHostServices, SystemInfoAsNamedSettings)
{
    const HostServicesAnswer<HostServices::Settings> settings = services.systemInfo(QStringLiteral("DEMO"));
    ASSERT_TRUE(settings) << settings.error().toStdString();
    QHash<QString, QString> byName;
    // Names are compared upper-cased.
    for (const HostServices::Setting &setting : settings.value())
        byName.insert(setting.name.toUpper(), setting.value.toString());
    EXPECT_EQ(byName.value(QStringLiteral("SYS001")), QStringLiteral("1"));
    EXPECT_EQ(byName.value(QStringLiteral("SYS002")), QStringLiteral("/"));
    EXPECT_TRUE(byName.contains(QStringLiteral("XQT002")));
}

TEST_F(RealHostServices, RecordComesBackThroughTheLastArgument)
{
    HostServices::RecordQuery query = recordQuery(QStringLiteral("ADMMB"), QStringLiteral("01"), QStringLiteral("DEMO"),
                                                  Variant::list({QStringLiteral("RAVLIN")}));
    // Both values of `wholeRecord` must find the row and return it as an array reaching at least
    // index 7.
    for (bool wholeRecord : {false, true}) {
        query.wholeRecord = wholeRecord;
        const HostServicesAnswer<HostServices::Record> record = services.record(query);
        ASSERT_TRUE(record) << record.error().toStdString();
        EXPECT_TRUE(record.value().found);
        ASSERT_TRUE(record.value().row.isArray());
        EXPECT_GE(record.value().row.high(), 7);
    }
    // An unknown key is still a successful call, only with `found` false.
    query.keys = Variant::list({QStringLiteral("NOSUCH")});
    const HostServicesAnswer<HostServices::Record> missing = services.record(query);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing.value().found);
}

TEST_F(RealHostServices, CounterRunsSimpleSql)
{
    // SIMPLESQL takes the statement and the column to return as a two-item list.
    const HostServicesAnswer<Variant> rows = services.counter(
        QStringLiteral("SIMPLESQL"), Variant::list({QStringLiteral("SELECT MA001 FROM PURMA"), QStringLiteral("MA001")}),
        QStringLiteral("DEMO"), QStringLiteral("DEMO"));
    ASSERT_TRUE(rows) << rows.error().toStdString();
    EXPECT_TRUE(rows.value().isArray());
    // An unknown function is refused by the host. It counts as a failure with error text, unlike
    // an unassigned service.
    const HostServicesAnswer<Variant> refused =
        services.counter(QStringLiteral("NOSUCHFUNCTION"), Variant(), QStringLiteral("DEMO"), QStringLiteral("DEMO"));
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.isUnassigned());
    EXPECT_FALSE(refused.error().isEmpty());
}

TEST_F(RealHostServices, LookupAnswersRowsOfTheChosenSupplier)
{
    // Accepting the dialog takes its current row, so exactly one row with at least four fields
    // comes back.
    whenModalShown([](QDialog *dialog) { dialog->accept(); });
    HostServices::LookupRequest request;
    request.table = QStringLiteral("PURMA");
    request.query = QStringLiteral("01");
    const HostServicesAnswer<Variant> chosen = services.lookup(request);
    ASSERT_TRUE(chosen) << chosen.error().toStdString();
    ASSERT_TRUE(chosen.value().isArray());
    ASSERT_EQ(chosen.value().count(), 1);
    EXPECT_GE(chosen.value().at(0).count(), 4);
}

TEST_F(RealHostServices, CancelledPickersAnswerEmpty)
{
    // A cancelled picker is a successful empty answer. An accepted picker returns the date it was
    // given.
    whenModalShown([](QDialog *dialog) { dialog->reject(); });
    const HostServicesAnswer<QString> day = services.inputDay(true, QStringLiteral("20261212"), QStringLiteral("DEMO"));
    ASSERT_TRUE(day) << day.error().toStdString();
    EXPECT_EQ(day.value(), QString());
    whenModalShown([](QDialog *dialog) { dialog->accept(); });
    const HostServicesAnswer<QString> taken = services.inputDay(false, QStringLiteral("20261212"), QStringLiteral("DEMO"));
    EXPECT_EQ(taken.value(), QStringLiteral("20261212"));
}

TEST(LookupArray, NineteenItemsInTheirPlaces)
{
    HostServices::LookupRequest request;
    request.table = QStringLiteral("PURMA");
    request.query = QStringLiteral("01");
    request.listWanted = true;
    request.filter = QStringLiteral("A");
    request.companyId = QStringLiteral("DEMO");
    request.database = QStringLiteral("DB");
    request.windowHandle = 77;
    request.productNumber = 9;
    request.dataAccessList = QStringLiteral("list");
    request.flag8 = true;
    request.userId = QStringLiteral("DS");
    const Variant host(AutomationPtr(std::make_shared<DispatchTable>(QStringLiteral("Host"))));
    // Table, query, filter, company, database, handle, product number, list and user land at
    // indexes 0, 1, 4, 5, 6, 7, 10, 14 and 18. The host object itself is at index 17; the other
    // slots hold fixed values.
    const Variant array = HostServices::lookupArray(request, host);
    ASSERT_EQ(array.low(), 0);
    ASSERT_EQ(array.high(), 18);
    const QVector<Variant> expected{"PURMA", "01", Variant(), true, "A", "DEMO", "DB", qint64(77), 1, false, 9,
                                    "", "", "", "list", true, false, host, "DS"};
    for (int i = 0; i <= 18; ++i)
        EXPECT_EQ(array.at(i), expected.at(i)) << "item " << i;
}

// A host that has only some members, and one that raises for all of them.
class PartialHost : public ::testing::Test {
protected:
    // Both objects start with no members; each test registers only the members it needs.
    std::shared_ptr<DispatchTable> host = std::make_shared<DispatchTable>(QStringLiteral("PartialHost"));
    std::shared_ptr<DispatchTable> validator = std::make_shared<DispatchTable>(QStringLiteral("Validator"));
};

TEST_F(PartialHost, NoHostLeavesEveryServiceUnassigned)
{
    // A default-constructed service set has no host, and the product id falls back to 3.
    HostServices services;
    EXPECT_FALSE(services.hasHost());
    EXPECT_EQ(services.productId(), 3);
    // The 7.2 date picker is an object of this machine; no such class is registered here.
    for (Service service : {Service::Counter, Service::Validator, Service::F2Window, Service::VarManager,
                            Service::Phrase, Service::InputDay})
        EXPECT_FALSE(services.connect(service)) << HostServices::sourceName(service).toStdString();
    EXPECT_TRUE(services.message(QStringLiteral("E"), QStringLiteral("000001")).isUnassigned());
    EXPECT_TRUE(services.versionType().isUnassigned());
    EXPECT_TRUE(services.systemInfo(QStringLiteral("DEMO")).isUnassigned());
    EXPECT_TRUE(services.record({}).isUnassigned());
    EXPECT_TRUE(services.lookup({}).isUnassigned());
    EXPECT_TRUE(services.inputDay(false, QString(), QString()).isUnassigned());
    EXPECT_TRUE(services.phrase(QString(), QString(), 0).isUnassigned());
    // The error names the source the call depends on, here Com_F2Window for a phrase.
    EXPECT_EQ(services.phrase(QString(), QString(), 0).error(), QStringLiteral("Com_F2Window is not assigned"));
}

TEST_F(PartialHost, MissingMembersFailOnlyTheirCall)
{
    // The Validator getter works, Counter raises, and F2Window returns a value that is not an
    // object. Only the validator can connect.
    host->getter(QStringLiteral("Com_Validator"), [this](VariantList &) { return Variant(AutomationPtr(validator)); });
    host->getter(QStringLiteral("Com_Counter"), [](VariantList &) -> Variant { throw AutomationError("refused"); });
    host->getter(QStringLiteral("Com_F2Window"), [](VariantList &) { return Variant(QStringLiteral("not an object")); });
    HostServices services{Variant(AutomationPtr(host))};
    EXPECT_TRUE(services.hasHost());
    EXPECT_EQ(services.productId(), 3);
    EXPECT_FALSE(services.connect(Service::Counter));
    EXPECT_FALSE(services.connect(Service::F2Window));
    EXPECT_FALSE(services.connect(Service::Phrase));
    ASSERT_TRUE(services.connect(Service::Validator));
    // The host exists but has no GetMessage member, so the call fails with that name rather than
    // counting as unassigned.
    const HostServicesAnswer<QString> message = services.message(QStringLiteral("E"), QStringLiteral("000001"));
    EXPECT_FALSE(message);
    EXPECT_FALSE(message.isUnassigned());
    EXPECT_TRUE(message.error().contains(QLatin1String("GetMessage")));
    // The validator has neither ProductID nor BaseLimited: ignored; nor CheckValue: that call fails.
    EXPECT_FALSE(services.record(recordQuery(QStringLiteral("ADMMB"), QStringLiteral("01"))));
}

TEST_F(PartialHost, ValidatorSeesItsPropertiesBeforeTheQuery)
{
    QStringList seen;
    // The setters and the query append to `seen` in call order, which shows the properties being
    // set before the query runs.
    validator->setter(QStringLiteral("ProductID"), [&](const Variant &v) { seen << "ProductID=" + v.toString(); });
    validator->setter(QStringLiteral("BaseLimited"), [&](const Variant &v) { seen << "BaseLimited=" + v.toString(); });
    validator->method(QStringLiteral("QueryData"), [&](VariantList &args) {
        seen << QStringLiteral("QueryData(%1,%2,%3)").arg(args.at(0).toString(), args.at(1).toString(), args.at(2).toString());
        // The row is written into the fifth argument, and `record()` returns it as `row`.
        args[4] = Variant::list({"row"});
        return Variant(true);
    });
    host->getter(QStringLiteral("Com_Validator"), [this](VariantList &) { return Variant(AutomationPtr(validator)); });
    HostServices services{Variant(AutomationPtr(host))};
    ASSERT_TRUE(services.connect(Service::Validator));
    HostServices::RecordQuery query =
        recordQuery(QStringLiteral("CMSMT"), QStringLiteral("01"), QStringLiteral("DB"), Variant("RAVLIN"));
    query.wholeRecord = true;
    query.productNumber = 9;
    query.dataAccessList = QStringLiteral("L");
    const HostServicesAnswer<HostServices::Record> record = services.record(query);
    ASSERT_TRUE(record) << record.error().toStdString();
    EXPECT_TRUE(record.value().found);
    EXPECT_EQ(record.value().row, Variant::list({"row"}));
    EXPECT_EQ(seen, QStringList({"ProductID=9", "BaseLimited=L", "QueryData(CMSMT,01,DB)"}));
}

TEST_F(PartialHost, ArgumentLayoutsOfHelpManifestAndPhrase)
{
    VariantList helpArgs, fileArgs, phraseArgs;
    // The handlers capture the exact arguments each call receives.
    host->method(QStringLiteral("CallHelp"), [&](VariantList &args) { helpArgs = args; return Variant(); });
    host->method(QStringLiteral("GetFileList"), [&](VariantList &args) { fileArgs = args; return Variant("m"); });
    auto lookup = std::make_shared<DispatchTable>(QStringLiteral("Lookup"));
    lookup->method(QStringLiteral("GetPhrase"), [&](VariantList &args) { phraseArgs = args; return Variant("p"); });
    host->getter(QStringLiteral("Com_F2Window"), [&](VariantList &) { return Variant(AutomationPtr(lookup)); });
    HostServices services{Variant(AutomationPtr(host))};
    ASSERT_TRUE(services.connect(Service::F2Window));
    services.callHelp(QStringLiteral("RAV"), QStringLiteral("12170000"));
    EXPECT_EQ(services.fileList(QStringLiteral("RAVLINS.DLL")).value(), QStringLiteral("m"));
    EXPECT_EQ(services.phrase(QStringLiteral("DS"), QStringLiteral("DB"), 5).value(), QStringLiteral("p"));
    // CallHelp gets one argument, an array of both strings. GetFileList gets the name lower-cased
    // inside an array. GetPhrase gets three plain arguments, with the number as a 64-bit integer.
    EXPECT_EQ(helpArgs, VariantList({Variant::list({"RAV", "12170000"})}));
    EXPECT_EQ(fileArgs, VariantList({Variant::list({"ravlins.dll"})}));
    EXPECT_EQ(phraseArgs, VariantList({"DS", "DB", qint64(5)}));
}

} // namespace
} // namespace ravlinc::test
