/*
 * Tests of the Com_Counter service through the fixture's manager: GetSysInfo answers a two-row
 * array of setting names and values, GetCounter runs functions chosen by name, and failures arrive
 * as AutomationError. Each test has its own temporary database, so rows it inserts stay within it.
 */
#include "WorkCenterFixture.h"

#include "outside/workcenter/SimpleSql.h"

namespace ravlinc::workcenter::test {
namespace {

class Counter : public WorkCenterFixture {
protected:
    Variant counter(const char *name, const Variant &parameters)
    {
        // Every GetCounter call passes the function name, its parameters and the same two-element
        // list.
        return service("Com_Counter")->call(QStringLiteral("GetCounter"),
                                            {name, parameters, Variant::list({"DEMO", "DEMODB"})});
    }
    Variant simpleSql(const QString &sql) { return counter("SimpleSQL", Variant::list({sql, "MA003"})); }
};

QString settingOf(const Variant &info, const QString &name)
{
    // Walks the second dimension, matching names in row 0 regardless of case and answering row 1
    // of that column; "<missing>" when no name matches.
    for (int column = info.low(2); column <= info.high(2); ++column) {
        if (info.at(0, column).toString().compare(name, Qt::CaseInsensitive) == 0)
            return info.at(1, column).toString();
    }
    return QStringLiteral("<missing>");
}

TEST_F(Counter, GetSysInfoAnswersNamesInRowZeroAndValuesInRowOne)
{
    const Variant info = service("Com_Counter")->call(QStringLiteral("GetSysInfo"), {"DEMO"});
    // Two dimensions, the first spanning just rows 0 and 1.
    ASSERT_EQ(info.dimensions(), 2);
    EXPECT_EQ(info.low(1), 0);
    EXPECT_EQ(info.high(1), 1);
    EXPECT_EQ(settingOf(info, QStringLiteral("Sys001")), QStringLiteral("1"));
    EXPECT_EQ(settingOf(info, QStringLiteral("Sys002")), QStringLiteral("/"));
    EXPECT_EQ(settingOf(info, QStringLiteral("XQT002")), QStringLiteral("演示公司"));
    for (const char *name : {"SYS026", "SYS181", "SYS007", "SYS008", "SYS009", "SYS010"})
        EXPECT_NE(settingOf(info, QLatin1String(name)), QStringLiteral("<missing>")) << name;
}

TEST_F(Counter, ACompanysOwnSettingOverridesTheDefault)
{
    QString error;
    auto db = CompanyDatabase::open(databasePath(), CompanyDatabase::Access::ReadWrite, &error);
    ASSERT_TRUE(db) << error.toStdString();
    // A company-specific Sys001; execute answers an empty text on success.
    ASSERT_EQ(db->execute(QStringLiteral("INSERT INTO SYSINFO VALUES ('ACME', 'Sys001', '4')"), {}), QString());
    auto counterService = service("Com_Counter");
    // The company's own row wins for it, while the default still answers for the other company.
    EXPECT_EQ(settingOf(counterService->call(QStringLiteral("GetSysInfo"), {"ACME"}), QStringLiteral("Sys001")), "4");
    EXPECT_EQ(settingOf(counterService->call(QStringLiteral("GetSysInfo"), {"DEMO"}), QStringLiteral("Sys001")), "1");
}

TEST_F(Counter, SimpleSqlAnswersRowsOfThePortalSettings)
{
    const Variant rows = simpleSql(QStringLiteral("SELECT MA003 FROM XQTINTMA WHERE MA001='StartupPortal' "));
    ASSERT_TRUE(rows.isArray());
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(0).at(0).toString(), QStringLiteral("N"));
    // The function name matches regardless of case, and a query matching nothing answers zero
    // rows.
    EXPECT_EQ(counter("simplesql", Variant::list({"SELECT MA003 FROM XQTINTMA WHERE MA001='none'", "MA003"})).count(), 0);
}

TEST_F(Counter, SimpleSqlStopsAtTheRowCap)
{
    // A cross join of PURMA with itself, 320 x 320 = 102,400 rows in the demo data, comes back cut
    // to exactly kSimpleSqlRowCap.
    const Variant rows = simpleSql(QStringLiteral("SELECT a.MA001, b.MA001 FROM PURMA a, PURMA AS b;"));
    EXPECT_EQ(rows.count(), kSimpleSqlRowCap);
}

TEST_F(Counter, SimpleSqlRaisesItsRefusal)
{
    try {
        simpleSql(QStringLiteral("SELECT * FROM PURMA, USERDEF"));
        FAIL() << "no error";
    } catch (const AutomationError &error) {
        // PURMA passes; the message names USERDEF, the table refused.
        EXPECT_STREQ(error.what(), "SIMPLESQL refused: the table \"USERDEF\" is not open to SIMPLESQL");
    }
}

TEST_F(Counter, AnUnknownFunctionRaisesWithItsName)
{
    try {
        counter("NoSuchFunction", Variant());
        FAIL() << "no error";
    } catch (const AutomationError &error) {
        EXPECT_NE(std::string(error.what()).find("NoSuchFunction"), std::string::npos);
    }
}

TEST_F(Counter, UserDefinedConditionsAreSavedListedReadAndDeleted)
{
    const Variant entries = Variant::list({
        Variant::list({"sp01", "S0001~S0009", "sp_Range", ""}),
        Variant::list({"sp02", Variant::list({Variant::list({"S0001", "苏州电子"})}), "sp_Discrete", ""}),
        Variant::list({"cbo03", "0", "", ""}),
    });
    // A1 under DS with "N"; B1 with "Y" and C1 with "N" under ADMIN.
    counter("InsertUserDEFOption", Variant::list({"DEMO", "DS", "A1", "月底", "RAVLIN", entries, "N"}));
    counter("InsertUserDEFOption", Variant::list({"DEMO", "ADMIN", "B1", "共用", "RAVLIN", entries, "Y"}));
    counter("InsertUserDEFOption", Variant::list({"DEMO", "ADMIN", "C1", "私用", "RAVLIN", entries, "N"}));

    const Variant list = counter("GetUserDEFOption", Variant::list({"1", "DEMO", "DS", "RAVLIN"}));
    // Mode "1" answers a count, then one array per condition DS may see: its own A1 and ADMIN's
    // B1, but not ADMIN's C1.
    ASSERT_EQ(list.at(0).toInt(), 2);
    EXPECT_EQ(list.at(1), Variant::list({"A1", "月底", "N", "DS"}));
    EXPECT_EQ(list.at(2), Variant::list({"B1", "共用", "Y", "ADMIN"}));

    const Variant values = counter("GetUserDEFOption", Variant::list({"2", "DEMO", "DS", "RAVLIN", "A1"}));
    // Mode "2" answers a count, 3 for the entries of A1, then the entries as they were saved.
    ASSERT_EQ(values.at(0).toInt(), 3);
    EXPECT_EQ(values.at(1), entries.at(0));
    EXPECT_EQ(values.at(2), entries.at(1));

    counter("DelUserDEFOption", Variant::list({"DEMO", "DS", "A1", "RAVLIN"}));
    // After A1 is deleted only B1 is listed, and reading A1 answers a zero count.
    EXPECT_EQ(counter("GetUserDEFOption", Variant::list({"1", "DEMO", "DS", "RAVLIN"})).at(0).toInt(), 1);
    EXPECT_EQ(counter("GetUserDEFOption", Variant::list({"2", "DEMO", "DS", "RAVLIN", "A1"})).at(0).toInt(), 0);
}

} // namespace
} // namespace ravlinc::workcenter::test
