/*
 * Tests of the WorkCenterManager host: its properties and named services, GetFileList, CallHelp,
 * GB and Big5 conversion, messages by language and the error for an unknown operation; then
 * HostSettings from the environment, and the module file's create-object export and in-process
 * class registration. Environment variables a test sets are unset at its end.
 */
#include "ModalDriver.h"
#include "WorkCenterFixture.h"

#include "outside/workcenter/HelpPages.h"
#include "outside/workcenter/WorkCenterFactory.h"

#include "platform/system/ClassRegistry.h"
#include "platform/system/Library.h"

#include <QFileInfo>
#include <QStringEncoder>
#include <QTest>

namespace ravlinc::workcenter::test {
namespace {

class Manager : public WorkCenterFixture {};

TEST_F(Manager, AnswersItsPropertiesAndYieldsItsServices)
{
    EXPECT_EQ(manager->get(QStringLiteral("ProductID")).type(), Variant::Type::Int);
    EXPECT_EQ(manager->get(QStringLiteral("versiontype")).toString(), QStringLiteral("9.0 Demo"));
    for (const char *name : {"Com_Counter", "Com_Validator", "Com_F2Window", "Com_VarManager", "Com_Phrase"})
        EXPECT_TRUE(manager->get(QLatin1String(name)).object()) << name;
    // Service names match regardless of case: both spellings yield one object.
    EXPECT_EQ(manager->get(QStringLiteral("Com_Counter")).object(), manager->get(QStringLiteral("COM_COUNTER")).object());
    EXPECT_TRUE(manager->call(QStringLiteral("Connect")).toBool());
}

TEST_F(Manager, GetFileListAnswersAManifestInTagForm)
{
    // A known file answers its Modify and Path tags in one text; an unknown file answers an empty
    // text.
    EXPECT_EQ(manager->call(QStringLiteral("GetFileList"), {Variant::list({"ravlins.dll"})}).toString(),
              QStringLiteral("<Modify>20261201120000</Modify><Path>\\\\demo-server\\update\\ravlins.zip</Path>"));
    EXPECT_EQ(manager->call(QStringLiteral("GetFileList"), {Variant::list({"unknown.dll"})}).toString(), QString());
}

TEST_F(Manager, CallHelpOpensThePageOfTheTopic)
{
    QList<QUrl> opened;
    // The opener records the URL instead of opening it, and is reset to an empty function before
    // the checks.
    setHelpOpener([&opened](const QUrl &url) { opened << url; });
    manager->call(QStringLiteral("CallHelp"), {Variant::list({"RAV", "12170000"})});
    setHelpOpener({});
    ASSERT_EQ(opened.size(), 1);
    // The help folder sits where the data folder would: /data is cut from the database's folder,
    // then /help/<first>/<second>.htm is added.
    EXPECT_EQ(opened.first().toLocalFile(),
              QFileInfo(databasePath()).absolutePath().replace(QLatin1String("/data"), QString()) +
                  QStringLiteral("/help/RAV/12170000.htm"));
}

TEST_F(Manager, ConvertsBetweenGbAndBig5TextsAndArrays)
{
    // Big5 bytes, passed below as a byte text tagged with code page 950.
    const QByteArray big5 = QStringEncoder("Big5").encode(QStringLiteral("報表"));
    // Method names differ in case; arrays convert element by element, the number becomes text, and
    // null and unassigned values pass through unchanged.
    const struct {
        const char *method;
        Variant value;
        Variant expected;
    } cases[] = {
        {"Big5ToGB", Variant(QStringLiteral("報表開啟")), Variant(QStringLiteral("报表开启"))},
        {"GBtoBig5", Variant(QStringLiteral("报表开启")), Variant(QStringLiteral("報表開啟"))},
        // A byte text is read in its own code page; other scalars answer as text.
        {"BIG5toGB", Variant::ansi(big5, 950), Variant(QStringLiteral("报表"))},
        {"BIG5toGB", Variant::list({QStringLiteral("驗收"), 12, Variant::null(), Variant()}),
         Variant::list({QStringLiteral("验收"), QStringLiteral("12"), Variant::null(), Variant()})},
        {"GBtoBig5", Variant(), Variant()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(manager->call(QLatin1String(c.method), {c.value}), c.expected) << c.method;
}

TEST_F(Manager, AnOperationItDoesNotHaveRaises)
{
    EXPECT_THROW(manager->call(QStringLiteral("NoSuchOperation")), AutomationError);
}

TEST(HostSettings, TheEnvironmentNamesTheDatabaseAndTheLanguage)
{
    // Both are read once by fromEnvironment and unset straight after, so later tests see neither;
    // zh_TW selects Traditional.
    qputenv("RAVLINC_COMPANY_DATABASE", "/tmp/elsewhere/company.db");
    qputenv("RAVLINC_HOST_LANGUAGE", "zh_TW");
    const HostSettings settings = HostSettings::fromEnvironment();
    qunsetenv("RAVLINC_COMPANY_DATABASE");
    qunsetenv("RAVLINC_HOST_LANGUAGE");
    EXPECT_EQ(settings.databasePath, QStringLiteral("/tmp/elsewhere/company.db"));
    EXPECT_EQ(settings.language, HostLanguage::Traditional);
}

TEST_F(Manager, TraditionalChineseSettingsAnswerTraditionalTexts)
{
    // A second manager over the same database path with the Traditional language.
    WorkCenterManager traditional(settings(HostLanguage::Traditional));
    EXPECT_EQ(traditional.call(QStringLiteral("GetMessage"), {"R", "200235"}).toString(),
              QStringLiteral("方案內容與畫面不符, 套用失敗!"));
}

TEST(WorkCenterModule, TheModuleFileMakesTheHostObjectByClassName)
{
    QTemporaryDir dir;
    qputenv("RAVLINC_COMPANY_DATABASE", dir.filePath(QStringLiteral("company.db")).toUtf8());
    Library module;
    // RAVLINC_LIB_DIR is passed to load as the folder list to search for the module file.
    ASSERT_TRUE(module.load(QStringLiteral("VantorWorkCenter.dll"), {QStringLiteral(RAVLINC_LIB_DIR)}))
        << module.errorString().toStdString();
    auto create = module.resolveAs<CreateObjectFn>(kCreateObjectExport);
    ASSERT_TRUE(create);
    // An unknown class name makes nothing.
    EXPECT_EQ(create("Other.Class"), nullptr);
    // Class names match regardless of case; the object is released before the variable is unset.
    std::unique_ptr<AutomationObject> host(create("vantorworkcenter.manager"));
    ASSERT_TRUE(host);
    EXPECT_EQ(host->call(QStringLiteral("GetMessage"), {"E", "000037"}).toString().isEmpty(), false);
    host.reset();
    qunsetenv("RAVLINC_COMPANY_DATABASE");
}

// The traditional build's date picker is a class of the module too.
TEST(WorkCenterModule, TheModuleFileMakesTheDatePickerWhoseAnswerIsThePickedDay)
{
    Library module;
    ASSERT_TRUE(module.load(QStringLiteral("VantorWorkCenter.dll"), {QStringLiteral(RAVLINC_LIB_DIR)}))
        << module.errorString().toStdString();
    auto create = module.resolveAs<CreateObjectFn>(kCreateObjectExport);
    ASSERT_TRUE(create);
    // No database variable is set for the picker.
    std::unique_ptr<AutomationObject> picker(create("inputdayc.class1"));
    ASSERT_TRUE(picker);
    whenModalShown([](QWidget *) {
        QWidget *view = QApplication::focusWidget();
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Return);
    });
    // Right then Return answers the day after the start.
    EXPECT_EQ(picker->call(QStringLiteral("ShowInputDay"), {Variant::list({false, "20261230", "DEMO"})}).toString(),
              QStringLiteral("20261231"));
}

TEST(WorkCenterModule, TheFactoryRegistersTheClassInProcess)
{
    QTemporaryDir dir;
    qputenv("RAVLINC_COMPANY_DATABASE", dir.filePath(QStringLiteral("company.db")).toUtf8());
    registerWorkCenterFactory();
    const AutomationPtr host = CreateOleObject(QStringLiteral("VantorWorkCenter.Manager"));
    const AutomationPtr picker = CreateOleObject(QStringLiteral("InputDayC.Class1"));
    // Unregistered straight after creating, so later tests cannot create them; the objects already
    // made stay usable.
    ClassRegistry::unregisterFactory(QStringLiteral("VantorWorkCenter.Manager"));
    ClassRegistry::unregisterFactory(QStringLiteral("InputDayC.Class1"));
    ASSERT_TRUE(host);
    EXPECT_TRUE(host->get(QStringLiteral("Com_Validator")).object());
    ASSERT_TRUE(picker);
    // The picker is checked for a ShowInputDay method through its dispatch table, without calling
    // it, so no window opens.
    EXPECT_TRUE(std::dynamic_pointer_cast<DispatchTable>(picker)->has(QStringLiteral("ShowInputDay"),
                                                                      AutomationObject::Kind::Method));
    qunsetenv("RAVLINC_COMPANY_DATABASE");
}

} // namespace
} // namespace ravlinc::workcenter::test
