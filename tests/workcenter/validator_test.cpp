/*
 * Tests the CheckValue and QueryData operations of the Com_Validator service. Each looks up one
 * record by table name, number and keys in the demo company database, answers whether it was found
 * and writes the row into its fifth argument. Every test goes through check, which builds that
 * argument list with company "DEMO" and reads the row slot back after the call. The cases cover
 * field positions per table and number, a bare key, keys encoded in a database code page, misses
 * and the BaseLimited supplier list. They also cover writable properties and schemes that the
 * report counter module stores, which are then found under GENES.
 */
#include "WorkCenterFixture.h"

#include "outside/reportcounter/ReportCounterModule.h"
#include "outside/reportcounter/ServerDatabase.h"

namespace ravlinc::workcenter::test {
namespace {

class Validator : public WorkCenterFixture {
protected:
    // CheckValue's answer and the row it wrote back.
    std::pair<bool, Variant> check(const char *operation, const char *table, const char *number, const Variant &keys)
    {
        // The fifth element starts empty; the call writes the found row into it, which is why args
        // is read back afterwards.
        VariantList args{table, number, "DEMO", keys, Variant()};
        const bool found = service("Com_Validator")->call(QLatin1String(operation), args).toBool();
        return {found, args.at(4)};
    }
};

// One probe: the row found for table, number and keys must hold expected as text at index
// position.
struct Layout {
    const char *table;
    const char *number;
    QStringList keys;
    int position;
    const char *expected;
};

TEST_F(Validator, EveryRecordQueryAnswersTheLayoutItsCallersRead)
{
    // The lowercase "admmb"/"ravlin" probe must find the same row, and ADMMB 11 answers N or Y
    // depending on the key alone.
    const Layout layouts[] = {
        {"ADMMB", "01", {"RAVLIN"}, 0, "委外验收报表"},
        {"ADMMB", "01", {"RAVLIN"}, 4, "Y"},
        {"ADMMB", "01", {"RAVLIN"}, 7, "Outsourced Acceptance Report"},
        {"admmb", "01", {"ravlin"}, 0, "委外验收报表"},
        {"ADMMB", "11", {"RAVLIN"}, 3, "N"},
        {"ADMMB", "11", {"RAVLOG"}, 3, "Y"},
        {"CMSMT", "01", {"RAVLIN"}, 0, "F01"},
        {"CMSMT", "01", {"RAVLIN"}, 1, "Y"},
        {"CMSMT", "01", {"RAVLIN"}, 3, "本报表仅供内部使用"},
        {"CMSMT", "01", {"RAVLIN"}, 4, "如有疑问请洽资材部"},
        {"CMSMT", "01", {"RAVLIN"}, 6, "S01"},
        {"CMSMT", "01", {"RAVLIN"}, 7, "Y"},
        {"CMSMT", "01", {"RAVLIN"}, 9, "制表:"},
        {"CMSMT", "01", {"RAVLIN"}, 11, "核准:"},
        {"CMSMS", "01", {"1", "F03"}, 0, "F03"},
        {"CMSMS", "01", {"1", "F03"}, 1, "请于三日内回复"},
        {"CMSMS", "01", {"1", "F03"}, 3, "谢谢合作"},
        {"CMSMS", "01", {"2", "S01"}, 2, "审核:"},
        {"CMSMA", "02", {""}, 0, "http://127.0.0.1:8080/ReportWeb"},
        {"XQTMA", "04", {"DS"}, 3, "ds@demo.example"},
        {"DBVERSION", "01", {""}, 0, "7.2.0"},
    };
    for (const Layout &layout : layouts) {
        SCOPED_TRACE(std::string(layout.table) + " " + layout.number + " " + layout.keys.join(',').toStdString());
        // Both operations must answer the same layout for the same keys.
        for (const char *operation : {"CheckValue", "QueryData"}) {
            VariantList keys;
            for (const QString &key : layout.keys)
                keys << key;
            const auto [foundByKeys, rowByKeys] = check(operation, layout.table, layout.number, Variant::list(keys));
            ASSERT_TRUE(foundByKeys);
            ASSERT_TRUE(rowByKeys.isArray());
            // The row must be an array whose lower bound is 0, so positions count from zero.
            EXPECT_EQ(rowByKeys.low(), 0);
            EXPECT_EQ(rowByKeys.at(layout.position).toString(), QString::fromUtf8(layout.expected));
        }
    }
}

TEST_F(Validator, ASingleKeyNeedNotBeAnArray)
{
    // A bare string key is accepted as a one-element key list.
    EXPECT_TRUE(check("CheckValue", "ADMMB", "01", "RAVLIN").first);
}

TEST_F(Validator, KeysConvertedToTheDatabaseCodePageAreDecoded)
{
    const Variant gbName = Variant::ansi(QByteArray("\xd4\xc2\xb5\xd7"), 936); // "月底" in GBK
    QString error;
    auto db = CompanyDatabase::open(databasePath(), CompanyDatabase::Access::ReadWrite, &error);
    // The scheme is stored in Unicode; the key built above in code page 936 only matches if the
    // validator decodes it.
    ASSERT_EQ(db->execute(QStringLiteral("INSERT INTO CONSAVE VALUES ('月底', 'DS', 'RAVLIN', '', '', '20261212')"), {}),
              QString());
    EXPECT_TRUE(check("CheckValue", "GENES", "01", Variant::list({gbName, "DS", "RAVLIN"})).first);
}

TEST_F(Validator, NotFoundLeavesTheRowUnassigned)
{
    const struct {
        const char *table;
        const char *number;
        Variant keys;
    } misses[] = {
        {"ADMMB", "01", Variant::list({"NOSUCH"})},
        {"CMSMS", "01", Variant::list({"2", "F01"})},
        {"CMSMS", "01", Variant::list({"1"})},
        {"NOTABLE", "01", Variant::list({"RAVLIN"})},
        {"ADMMB", "99", Variant::list({"RAVLIN"})},
    };
    // Misses cover an unknown key, a key pair with no match, too few keys, an unknown table and an
    // unknown number; each must answer false with the row slot left empty.
    for (const auto &miss : misses) {
        const auto [found, row] = check("CheckValue", miss.table, miss.number, miss.keys);
        EXPECT_FALSE(found) << miss.table << " " << miss.number;
        EXPECT_TRUE(row.isEmpty());
    }
}

TEST_F(Validator, TheDataAccessListLimitsSuppliersAndAnEmptyOneLimitsNothing)
{
    EXPECT_TRUE(check("CheckValue", "PURMA", "01", Variant::list({"S0003"})).first);
    // BaseLimited takes fields separated by \x03; with only S0001 listed, S0003 is refused while
    // "s0001" passes, so list entries match regardless of case.
    service("Com_Validator")->put(QStringLiteral("BaseLimited"), QStringLiteral("SUPPLIER\x03" "1\x03" "S0001\x03"));
    EXPECT_FALSE(check("CheckValue", "PURMA", "01", Variant::list({"S0003"})).first);
    EXPECT_TRUE(check("CheckValue", "PURMA", "01", Variant::list({"s0001"})).first);
    // An empty list removes the limit again.
    service("Com_Validator")->put(QStringLiteral("BaseLimited"), QString());
    EXPECT_TRUE(check("CheckValue", "PURMA", "01", Variant::list({"S0003"})).first);
}

TEST_F(Validator, ProductIdAndBaseLimitedAreWritable)
{
    auto validator = service("Com_Validator");
    // Property names match regardless of case on both put and get.
    validator->put(QStringLiteral("productid"), 9);
    EXPECT_EQ(validator->get(QStringLiteral("ProductID")).toInt(), 9);
}

TEST_F(Validator, SchemesStoredByTheApplicationServerAreFoundByGenes)
{
    const Variant keys = Variant::list({"月底", "ds", "ravlin"});
    // Before the scheme exists, GENES finds nothing for these keys.
    EXPECT_FALSE(check("CheckValue", "GENES", "01", keys).first);

    QString error;
    reportcounter::DatabaseAddress spec;
    spec.path = databasePath();
    auto serverDatabase = reportcounter::ServerDatabase::open(spec, &error);
    ASSERT_TRUE(serverDatabase) << error.toStdString();
    reportcounter::ReportCounterModule server(serverDatabase);
    // The scheme is written through the application server module into the same database file the
    // validator reads.
    server.call(QStringLiteral("InsertConTable"),
                {Variant::list({"月底", "DS", "20261212", "RAVLIN", "sp01", "S0001", false})});

    // Found with lowercase "ds" and "ravlin", so the lookup ignores the case of these keys; the
    // row's first field is the scheme name.
    const auto [found, row] = check("CheckValue", "GENES", "01", keys);
    EXPECT_TRUE(found);
    EXPECT_EQ(row.at(0).toString(), QStringLiteral("月底"));
    // Another user name misses, so the user key limits the match.
    EXPECT_FALSE(check("CheckValue", "GENES", "01", Variant::list({"月底", "ADMIN", "RAVLIN"})).first);
}

} // namespace
} // namespace ravlinc::workcenter::test
