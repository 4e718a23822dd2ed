// The server module's methods and the answers the windows rely on.
#include "JobRecords.h"
#include "ServerFixture.h"

#include "outside/reportcounter/JobTable.h"
#include "outside/reportcounter/ReportCounterModule.h"
#include "platform/wire/DataPacket.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <limits>

using namespace ravlinc;
using namespace ravlinc::reportcounter;
using ravlinc::testing::jobRecord;

namespace {

// Each test gets a fresh report-counter module over the fixture's database. The helpers read jobs
// and scheme selections back through that same database, so the tests check what was actually
// stored.
class ModuleTest : public ravlinc::testing::ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        // This must run after ServerFixture::SetUp, because the module is built on m_database,
        // which that call opens.
        module = std::make_shared<ReportCounterModule>(m_database);
    }

    // Reads the job table directly instead of going through the module. An unknown reference
    // records a non-fatal failure and yields an empty object, so the field checks that follow fail
    // instead of crashing.
    QJsonObject storedJob(const QString &reference)
    {
        const auto job = JobTable(*m_database).show(reference);
        EXPECT_TRUE(job.has_value()) << reference.toStdString();
        return job.value_or(QJsonObject());
    }

    // Selection is kept per module. LoadTable with a user and program code must come first;
    // AS_GetRecords then answers the rows of that last load as a data packet under the
    // "pvdConSave" provider.
    wire::DataPacket schemes(AutomationObject &connection, const QString &user)
    {
        connection.call("LoadTable", {Variant::list({user, "RAVLIN"})});
        return wire::DataPacket::fromVariant(connection.call("AS_GetRecords", {"pvdConSave"}));
    }

    // Builds the seven-item scheme argument in this order: name, user, eight-digit date text,
    // program code, style text, values and replace flag. The tests vary only the name, the values
    // and the flag.
    static Variant scheme(const QString &name, const QString &values, bool replace)
    {
        return Variant::list({name, "DS", "20261212", "RAVLIN", "sp01.style;", values, replace});
    }

    std::shared_ptr<ReportCounterModule> module;
};

} // namespace

// Fifty requests in a row must each give a reference of at least eight letters and digits. Each
// must sort above the one before, and their first eight characters must all differ.
TEST_F(ModuleTest, RequestAnswersAUniqueReferenceAndStoresTheWholeRecord)
{
    // Static, so the pattern is compiled once for all fifty checks.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9]{8,}$"));
    QSet<QString> firstEight;
    // Starts empty; any non-empty string compares greater than it, so the first comparison always
    // passes.
    QString previous;
    for (int i = 0; i < 50; ++i) {
        const QString reference = module->call("Request", {jobRecord()}).toString();
        ASSERT_TRUE(form.match(reference).hasMatch()) << reference.toStdString();
        ASSERT_NE(reference.toUpper(), QStringLiteral("ERROR"));
        // Rising, so that new keys land together at the end of the reference index.
        EXPECT_GT(reference, previous);
        previous = reference;
        firstEight.insert(reference.left(8));
    }
    // Fifty distinct eight-character prefixes show that the uniqueness already lies in the start
    // of each reference.
    EXPECT_EQ(firstEight.size(), 50);

    // A text passed as jobRecord's second argument is stored as NOTIFY. The next test shows an
    // integer in the same place becomes ALARM instead.
    const QString reference = module->call("Request", {jobRecord("DS", "<Root/>")}).toString();
    const QJsonObject job = storedJob(reference);
    EXPECT_EQ(job["PROGRAMME"].toString(), "RAVLIN");
    EXPECT_EQ(job["USER_ID"].toString(), "DS");
    EXPECT_EQ(job["NOTIFY"].toString(), "<Root/>");
    // With a text notification, ALARM stays JSON null and is not set to zero.
    EXPECT_TRUE(job["ALARM"].isNull());
    EXPECT_EQ(job["STATUS"].toString(), "queued");
    EXPECT_EQ(job["RUN_AT"].toString(), "2025-12-09 12:00:00.000");
    // RECORD keeps every item of the submitted record, three in the one jobRecord builds.
    EXPECT_EQ(job["RECORD"].toArray().size(), 3);
}

TEST_F(ModuleTest, HeaderItem12MayBeTheAlarmInteger)
{
    const QString reference = module->call("Request", {jobRecord("DS", 3)}).toString();
    const QJsonObject job = storedJob(reference);
    EXPECT_EQ(job["ALARM"].toInt(), 3);
    // NOTIFY then holds the empty string, while in the text case ALARM was null, so the two
    // columns treat an absent value differently.
    EXPECT_EQ(job["NOTIFY"].toString(), "");
}

TEST_F(ModuleTest, PeriodicJobKeepsItsScheduleAndDateRules)
{
    // A periodic record is stored as "scheduled" rather than "queued". Its schedule and date rules
    // are kept as arrays.
    const QString reference = module->call("Request", {ravlinc::testing::periodicJobRecord()}).toString();
    const QJsonObject job = storedJob(reference);
    EXPECT_EQ(job["PERIODIC"].toInt(), 1);
    EXPECT_EQ(job["GEN_MODE"].toInt(), 2);
    EXPECT_EQ(job["STATUS"].toString(), "scheduled");
    EXPECT_EQ(job["SCHEDULE"].toArray().at(2).toString(), "20261212");
    EXPECT_EQ(job["DATE_RULES"].toArray().size(), 1);
}

// One refused case: the gtest name suffix, the record handed to Request, and a fragment that
// ErrorDescript must contain.
struct RefusedRecord {
    const char *name;
    Variant record;
    const char *reason;
};

// Mixing the fixture with WithParamInterface gives each refused record its own module and
// database.
class RefusedJob : public ModuleTest, public ::testing::WithParamInterface<RefusedRecord> {};

TEST_P(RefusedJob, AnswersErrorAndSaysWhy)
{
    // A refusal is answered with the text "ERROR"; the reason is kept on the module for a later
    // ErrorDescript call.
    EXPECT_EQ(module->call("Request", {GetParam().record}).toString(), "ERROR");
    // ErrorDescript is read twice, once for the check and once for the failure message, so the
    // description must survive being read.
    EXPECT_TRUE(module->call("ErrorDescript").toString().contains(QLatin1String(GetParam().reason)))
        << module->call("ErrorDescript").toString().toStdString();
}

// The header cases use nine- or eleven-item headers, so only the named item is wrong. The last
// three put infinity, NaN and a day count of 1e9 into date items, and all three are refused with
// the same "moments" wording.
INSTANTIATE_TEST_SUITE_P(Records, RefusedJob, ::testing::Values(
    RefusedRecord{"text", Variant("job"), "not a one-dimensional array"},
    RefusedRecord{"noHeader", Variant::list({1, 2, 3}), "no header"},
    RefusedRecord{"shortHeader", Variant::list({Variant::list({"RAVLIN", 9})}), "at least 9"},
    RefusedRecord{"noProgram", Variant::list({Variant::list({"", 9, 0, "", "", "", 0.0, "", "R"})}), "no program"},
    RefusedRecord{"numberAsProgram", Variant::list({Variant::list({42, 9, 0, "", "", "", 0.0, "", "R"})}), "program code is not a text"},
    RefusedRecord{"infiniteSubmission", Variant::list({Variant::list({"RAVLIN", 9, 0, "", "", "", Variant::dateTime(std::numeric_limits<double>::infinity()), "", "R"})}), "moments"},
    RefusedRecord{"runAtNaN", Variant::list({Variant::list({"RAVLIN", 11, 0, "", "", "", 0.0, "", "R", 2, Variant::dateTime(std::nan(""))})}), "moments"},
    RefusedRecord{"runAtBeyondYear9999", Variant::list({Variant::list({"RAVLIN", 11, 0, "", "", "", 0.0, "", "R", 2, Variant::dateTime(1e9)})}), "moments"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ModuleTest, Request1RegistersARunningJobAndUpdateStatus1KeepsItsHistory)
{
    // Request1 takes a computer name as its second argument, which is stored as COMPUTER.
    const QString reference = module->call("Request1", {jobRecord(), "PC-01"}).toString();
    ASSERT_NE(reference, "ERROR");
    // A list of lines as the message is stored joined with CRLF; each UpdateStatus1 call adds one
    // history entry.
    module->call("UpdateStatus1", {reference, Variant::list({"line 1", "line 2"}), Variant::dateTime(46001.25)});
    // After the text "done" the stored status reads "finished".
    module->call("UpdateStatus1", {reference, "done", Variant::dateTime(46001.5)});
    const QJsonObject job = storedJob(reference);
    EXPECT_EQ(job["COMPUTER"].toString(), "PC-01");
    EXPECT_EQ(job["STATUS"].toString(), "finished");
    const QJsonArray history = job["STATUS_HISTORY"].toArray();
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0].toObject()["MESSAGE"].toString(), "line 1\r\nline 2");
    // The .5 fraction of day count 46001.5 gives the 12:00:00.000 time in the stored moment text.
    EXPECT_EQ(history[1].toObject()["MOMENT"].toString(), "2025-12-10 12:00:00.000");

    // An unknown reference does not throw; the call returns and ErrorDescript then names the
    // reference.
    module->call("UpdateStatus1", {"NOSUCHJB", "x", Variant::dateTime(46001.5)});
    EXPECT_TRUE(module->call("ErrorDescript").toString().contains("NOSUCHJB"));
}

// GetPower answers six items whether or not the user is known, so callers can index items 0 to 5
// without checking.
TEST_F(ModuleTest, GetPowerAlwaysAnswersItems0To5)
{
    const Variant known = module->call("GetPower", {Variant::list({"demo", "ds", "RAVLIN", ""})});
    ASSERT_EQ(known.count(), 6);
    EXPECT_EQ(known.at(0).toString(), "Y");
    // Item 1 is a comma-separated text of four pieces. For the known user, characters 6 and 7 of
    // the fourth piece are "YY"; for an unknown user that whole piece is eight "N".
    const QStringList pieces = known.at(1).toString().split(',');
    ASSERT_EQ(pieces.size(), 4);
    EXPECT_EQ(pieces[3].mid(6, 2), "YY");
    EXPECT_EQ(known.at(5).at(0).toInt(), 0);

    const Variant unknown = module->call("GetPower", {Variant::list({"demo", "NOBODY", "RAVLIN", ""})});
    ASSERT_EQ(unknown.count(), 6);
    EXPECT_EQ(unknown.at(0).toString(), "N");
    EXPECT_EQ(unknown.at(1).toString().split(',').value(3), "NNNNNNNN");
    // Item 5 stays an array even for an unknown user.
    EXPECT_TRUE(unknown.at(5).isArray());
}

TEST_F(ModuleTest, SchemesAreSavedReplacedRenamedAndDeleted)
{
    // Scheme calls answer the empty text on success and a message on failure.
    EXPECT_EQ(module->call("InsertConTable", {scheme("A", "v1", false)}).toString(), "");
    // Saving an existing name without the replace flag is refused; with the flag set, the values
    // are overwritten.
    EXPECT_NE(module->call("InsertConTable", {scheme("A", "v2", false)}).toString(), "");
    EXPECT_EQ(module->call("InsertConTable", {scheme("A", "v2", true)}).toString(), "");
    EXPECT_EQ(module->call("InsertConTable", {scheme("B", "v3", false)}).toString(), "");

    wire::DataPacket packet = schemes(*module, "DS");
    // The packet carries six fields, from NCONDITION to CREATE_DATE. Column 4 of a row holds the
    // values text.
    ASSERT_EQ(packet.fields.size(), 6);
    EXPECT_EQ(packet.fields[0].name, "NCONDITION");
    EXPECT_EQ(packet.fields[5].name, "CREATE_DATE");
    ASSERT_EQ(packet.rows.size(), 2);
    EXPECT_EQ(packet.rows[0][4].toString(), "v2");

    // Rename and delete identify a scheme by name, user and program code.
    const Variant keyA = Variant::list({"A", "DS", "RAVLIN"});
    // Renaming onto a name that already exists is refused; renaming to a free name succeeds.
    EXPECT_NE(module->call("ChangeConName", {keyA, Variant::list({"B", "DS", "RAVLIN"})}).toString(), "");
    EXPECT_EQ(module->call("ChangeConName", {keyA, Variant::list({"C", "DS", "RAVLIN"})}).toString(), "");
    EXPECT_EQ(module->call("DeleteConTable", {Variant::list({"B", "DS", "RAVLIN"})}).toString(), "");
    // The second delete finds no row and answers an error.
    EXPECT_NE(module->call("DeleteConTable", {Variant::list({"B", "DS", "RAVLIN"})}).toString(), "");

    packet = schemes(*module, "DS");
    ASSERT_EQ(packet.rows.size(), 1);
    // Only C is left, holding what A held.
    EXPECT_EQ(packet.rows[0][0].toString(), "C");
}

TEST_F(ModuleTest, SchemeCallsWithBadArgumentsAnswerTheirError)
{
    // An empty scheme name is refused.
    EXPECT_NE(module->call("InsertConTable", {Variant::list({"", "DS", "20261212", "RAVLIN", "", "", false})}).toString(), "");
    // Only the name text is passed, not the list.
    EXPECT_NE(module->call("InsertConTable", {scheme("A", "v", false).at(0)}).toString(), "");
    Variant badDate = scheme("A", "v", false);
    // A dashed date is refused; the accepted form is eight digits.
    badDate.item(2) = "2026-12-12";
    EXPECT_NE(module->call("InsertConTable", {badDate}).toString(), "");
    // A key with only a name is refused.
    EXPECT_NE(module->call("DeleteConTable", {Variant::list({"A"})}).toString(), "");
    EXPECT_FALSE(module->call("ErrorDescript").toString().isEmpty());
}

// Two modules share one database but keep their own selection and last error.
TEST_F(ModuleTest, EachInstanceKeepsItsOwnSelectionAndLastError)
{
    auto other = std::make_shared<ReportCounterModule>(m_database);
    module->call("InsertConTable", {scheme("A", "v", false)});
    EXPECT_EQ(schemes(*module, "DS").rows.size(), 1);
    // The other module loads ADMIN's schemes and sees none, since A was saved for the test user.
    EXPECT_EQ(schemes(*other, "ADMIN").rows.size(), 0);
    // The other module's LoadTable leaves this module's selection alone, so AS_GetRecords still
    // answers its own row.
    EXPECT_EQ(wire::DataPacket::fromVariant(module->call("AS_GetRecords", {"pvdConSave"})).rows.size(), 1);

    // Only this module records the failure; the other's ErrorDescript stays empty.
    module->call("Request", {Variant("bad")});
    EXPECT_FALSE(module->call("ErrorDescript").toString().isEmpty());
    EXPECT_TRUE(other->call("ErrorDescript").toString().isEmpty());
}

// Wrong argument shapes throw AutomationError instead of answering a text. Shown here: a missing
// argument, a text where a list is needed, a one-item LoadTable list, an unknown provider and an
// unknown method.
TEST_F(ModuleTest, WrongArgumentShapesRaise)
{
    EXPECT_THROW(module->call("Request"), AutomationError);
    EXPECT_THROW(module->call("GetPower", {"DS"}), AutomationError);
    EXPECT_THROW(module->call("LoadTable", {Variant::list({"DS"})}), AutomationError);
    EXPECT_THROW(module->call("AS_GetRecords", {"pvdOther"}), AutomationError);
    EXPECT_THROW(module->call("NoSuchMethod"), AutomationError);
}
