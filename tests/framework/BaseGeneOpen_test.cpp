// Opening the base condition window with the host's parameters: the host's services, the
// company's settings, the program record and the application server in this process.

#include "tests/framework/BaseGeneFixture.h"

#include "platform/core/DispatchTable.h"
#include "platform/widgets/MaskEdit.h"

#include <QTcpServer>

namespace ravlinc::test {
namespace {

using BaseGeneOpen = BaseGeneFixture;

TEST_F(BaseGeneOpen, OpensWithTheHostAndTheLocalServer)
{
    createWindow();
    ASSERT_TRUE(open());
    // The parameters are user DS, company DEMO, database DEMO, host window 0 and an extra value.
    EXPECT_EQ(window->UserID(), QStringLiteral("DS"));
    EXPECT_EQ(window->CompanyID(), QStringLiteral("DEMO"));
    EXPECT_EQ(window->Host.DbName, QStringLiteral("DEMO"));
    EXPECT_EQ(window->Host.HostExtra.toString(), QStringLiteral("extra"));
    EXPECT_EQ(window->ProgramCode(), QStringLiteral("RAVLIN"));
    EXPECT_EQ(window->Env.ServerClassName, QStringLiteral("RAVLINS.Class1"));
    EXPECT_EQ(window->Env.SysTitle, QStringLiteral("演示公司"));
    EXPECT_EQ(window->Env.ProductNumber, 9);
    EXPECT_EQ(window->Job.HeaderSize, 9);
    EXPECT_EQ(window->Job.JobKind, QStringLiteral("R"));
    EXPECT_EQ(window->Job.ConditionCount, 1);
    EXPECT_EQ(window->Fields.DateFields, QStringLiteral("edPrintDate"));
    // The demo host's ServiceFlags value of 0 gives Counter and Validator but not the F2 window
    // service.
    EXPECT_TRUE(window->Host.Services.has(HostServices::Service::Counter));
    EXPECT_TRUE(window->Host.Services.has(HostServices::Service::Validator));
    EXPECT_FALSE(window->Host.Services.has(HostServices::Service::F2Window));  // ServiceFlags 0
    EXPECT_TRUE(window->Env.IsLocalServer);
    EXPECT_EQ(window->Env.AppServer.type(), Variant::Type::Dispatch);
    EXPECT_TRUE(window->MainMidas()->Connected());
    // Any messages shown are joined with "|" so that a failure lists them all.
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join(QLatin1Char('|')).toStdString();
    // No close was posted: the window still exists after the event queue runs.
    settle();
    EXPECT_TRUE(window);
}

TEST_F(BaseGeneOpen, ASecondOpenAnswersFalseAndChangesNothing)
{
    createWindow();
    ASSERT_TRUE(open());
    // The server variant is kept so that the test can show the second open leaves the connection
    // untouched.
    const Variant server = window->Env.AppServer;
    // This call passes different user, company and database values, and none of them replaces the
    // first open's values.
    EXPECT_FALSE(open(Variant::list({QStringLiteral("OTHER"), QStringLiteral("ELSE"), QStringLiteral("DB"), 0, 0})));
    EXPECT_EQ(window->UserID(), QStringLiteral("DS"));
    EXPECT_EQ(window->CompanyID(), QStringLiteral("DEMO"));
    EXPECT_EQ(window->Env.AppServer, server);
}

TEST_F(BaseGeneOpen, FourItemsOpenTheServicesShowE38AndClose)
{
    createWindow();
    Variant four = params(4);
    // Slot 3 is the host window. The value given there must survive even though this shape is
    // refused.
    four.item(3) = 4711;
    EXPECT_TRUE(open(four));
    EXPECT_TRUE(window->Log.Messages.codes().contains(QStringLiteral("E;000038")));
    // E;000038 is logged and shown once, yet the open goes on to set up the connection.
    EXPECT_EQ(shownMessages.size(), 1);
    // The message did not fail the connection set-up that followed it.
    EXPECT_EQ(window->Env.AppServer.type(), Variant::Type::Dispatch);
    EXPECT_EQ(window->Host.HostWindow, 4711);
    // The close is posted inside the host call scope of open(), so it runs only at the following
    // settle.
    EXPECT_TRUE(window);  // the close waits for the host's call to end
    settle();
    EXPECT_FALSE(window);
}

TEST_F(BaseGeneOpen, ThreeItemsAlsoClearTheHostWindow)
{
    createWindow();
    window->Host.HostWindow = 99;
    // The result of open is not checked. What matters is that the host window drops from 99 to 0
    // and the window closes.
    open(params(3));
    EXPECT_EQ(window->Host.HostWindow, 0);
    EXPECT_TRUE(window->Log.Messages.codes().contains(QStringLiteral("E;000038")));
    settle();
    EXPECT_FALSE(window);
}

TEST_F(BaseGeneOpen, ShapesThatAreNoParameterArrayFailWithoutACrash)
{
    // Null, a plain string and an empty list each fail the open. Each posted close frees the
    // window, and createWindow then builds a new one.
    for (const Variant &param : {Variant(), Variant(QStringLiteral("DS")), Variant::list(QVector<Variant>{})}) {
        createWindow();
        EXPECT_FALSE(open(param));
        settle();
        EXPECT_FALSE(window);
    }
}

TEST_F(BaseGeneOpen, AWindowNameThatIsNotTheProgramsShowsE36AndCloses)
{
    // The name is static and used when the window is created, so it is changed only around
    // creation and restored at once. Later tests and TearDown then see the normal name.
    TfrmRavTest::name = QStringLiteral("frmXyzTest");
    createWindow();
    TfrmRavTest::name = QStringLiteral("frmRavTest");
    // The open still answers true, but it logs E;000036 and never reaches the connection.
    EXPECT_TRUE(open());
    EXPECT_TRUE(window->Log.Messages.codes().contains(QStringLiteral("E;000036")));
    EXPECT_TRUE(window->Env.AppServer.isEmpty());  // no connection was tried
    settle();
    EXPECT_FALSE(window);
}

TEST_F(BaseGeneOpen, NoServerListeningShowsE6AndCloses)
{
    // Listening and then closing finds a port on which nothing listens.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const int port = probe.serverPort();
    probe.close();
    writeInstallation(QStringLiteral("localhost"), port);
    createWindow();
    EXPECT_FALSE(open());
    EXPECT_TRUE(window->Log.Messages.codes().contains(QStringLiteral("E;000006")));
    EXPECT_FALSE(window->Env.IsLocalServer);
    settle();
    EXPECT_FALSE(window);
}

TEST_F(BaseGeneOpen, AProfileProblemIsShownAndFailsTheConnection)
{
    // The registry variable points at a file that is never written. The profile error E;000015 is
    // logged first, then the connection error E;000006.
    qputenv("RAVLINC_REGISTRY", QFile::encodeName(dir() + QStringLiteral("/missing.reg")));
    createWindow();
    EXPECT_FALSE(open());
    const QString codes = window->Log.Messages.codes();
    EXPECT_TRUE(codes.contains(QStringLiteral("E;000015"))) << codes.toStdString();
    EXPECT_TRUE(codes.contains(QStringLiteral("E;000006"))) << codes.toStdString();
}

TEST_F(BaseGeneOpen, AServerClassNobodyKnowsFailsTheConnection)
{
    // The server name is read during open, so changing it after creation still takes effect. No
    // factory is registered for this name.
    createWindow()->serverName = QStringLiteral("Nobody.Knows");
    EXPECT_FALSE(open());
    EXPECT_TRUE(window->Log.Messages.codes().contains(QStringLiteral("E;000006")));
}

// A host that answers only VersionType gives product number 3, no Counter or Validator service and
// an empty system title. The server is still local.
TEST_F(BaseGeneOpen, AHostWithoutProductIdIsProductThree)
{
    auto host = std::make_shared<DispatchTable>(QStringLiteral("BareHost"));
    host->getter(QStringLiteral("VersionType"), [](VariantList &) { return Variant(1); });
    // The window is built by hand so that createWindow's demo host is not attached.
    window = TForm::create<TfrmRavTest>(nullptr);
    window->SetModuleName(QStringLiteral("/opt/xqt/RAVLINC.so"));
    window->SetHostServices(Variant(AutomationPtr(host)));
    // The product number is cleared first, so the 3 checked later can only come from the open.
    window->Env.ProductNumber = 0;
    EXPECT_TRUE(open());
    EXPECT_EQ(window->Env.ProductNumber, 3);
    EXPECT_FALSE(window->Host.Services.has(HostServices::Service::Counter));
    EXPECT_FALSE(window->Host.Services.has(HostServices::Service::Validator));
    EXPECT_TRUE(window->Env.SysTitle.isEmpty());
    EXPECT_TRUE(window->Env.IsLocalServer);
}

// A host with no members at all fails the open, and the log gets code E;-1.
TEST_F(BaseGeneOpen, AHostWithoutVersionTypeFailsTheOpen)
{
    window = TForm::create<TfrmRavTest>(nullptr);
    window->SetModuleName(QStringLiteral("/opt/xqt/RAVLINC.so"));
    window->SetHostServices(Variant(AutomationPtr(std::make_shared<DispatchTable>(QStringLiteral("Empty")))));
    EXPECT_FALSE(open());
    EXPECT_TRUE(window->Log.Messages.codes().contains(QStringLiteral("E;-1")));
}

// A module name without a library extension means stand-alone mode. No open is called: company,
// program code, host and local server are all already in place, E;000038 is not logged, and no
// close is posted.
TEST_F(BaseGeneOpen, StandAloneModeOpensWithItsOwnHostAndFiveItems)
{
    window = TForm::create<TfrmRavTest>(nullptr);
    window->SetModuleName(dir() + QStringLiteral("/RAVLINCX"));
    EXPECT_FALSE(window->IsLibraryMode());
    EXPECT_EQ(window->CompanyID(), QStringLiteral("DEMO"));
    EXPECT_EQ(window->ProgramCode(), QStringLiteral("RAVLIN"));
    EXPECT_TRUE(window->Host.Services.hasHost());
    EXPECT_FALSE(window->Log.Messages.codes().contains(QStringLiteral("E;000038")));
    EXPECT_TRUE(window->Env.IsLocalServer);
    settle();
    EXPECT_TRUE(window);
}

struct ModuleCase {
    const char *path;
    bool library;
    const char *programCode;
};

// The .so extension in any case means library mode, while .dll and no extension do not. The
// program code is the upper-cased name without its last letter, so RAVLINC gives RAVLIN and
// PURR01C gives PURR01. The two-letter AB.so gives AB.SO.
TEST_F(BaseGeneOpen, LibraryModeAndProgramCodeFollowTheModuleName)
{
    const ModuleCase cases[] = {
        {"/opt/xqt/RAVLINC.so", true, "RAVLIN"},
        {"/opt/xqt/ravlinc.SO", true, "RAVLIN"},
        {"/opt/xqt/RAVLINC.dll", false, "RAVLIN"},
        {"/opt/xqt/RAVLINCX", false, "RAVLIN"},
        {"/opt/xqt/PURR01C.so", true, "PURR01"},
        {"/opt/xqt/AB.so", true, "AB.SO"},
    };
    for (const ModuleCase &c : cases) {
        window = TForm::create<TfrmRavTest>(nullptr);
        // The module path is set directly instead of through SetModuleName. InitSettings then
        // derives the program code from it.
        window->Host.ModulePath = QString::fromLatin1(c.path);
        EXPECT_EQ(window->IsLibraryMode(), c.library) << c.path;
        window->InitSettings();
        EXPECT_EQ(window->ProgramCode(), QLatin1String(c.programCode)) << c.path;
        // Each window is freed before the next one replaces it in the QPointer.
        window->Free();
    }
}

TEST_F(BaseGeneOpen, SystemOptionsByNameWithoutRegardToCase)
{
    createWindow();
    ASSERT_TRUE(open());
    // Option names match without regard to case, and an unknown name gives an empty string.
    EXPECT_EQ(window->GetSystemOption(QStringLiteral("xqt002")), QStringLiteral("演示公司"));
    EXPECT_EQ(window->GetSystemOption(QStringLiteral("sys007")), QStringLiteral("商品分类一"));
    EXPECT_EQ(window->GetSystemOption(QStringLiteral("SYS010")), QStringLiteral("商品分类方式四"));
    EXPECT_EQ(window->GetSystemOption(QStringLiteral("NoSuchSetting")), QString());
    EXPECT_EQ(window->GetDateType(), 1);
    EXPECT_EQ(window->GetDateSeparator(), QStringLiteral("/"));
}

struct DateTypeCase {
    const char *stored;
    int type;
};

TEST_F(BaseGeneOpen, DateTypeAndSeparatorDefaults)
{
    createWindow();
    const DateTypeCase cases[] = {{"", 1}, {"x", 1}, {"3", 3}, {"5", 5}, {"9", 1}};
    for (const DateTypeCase &c : cases) {
        // The option cache is replaced with a Sys001 value and an empty Sys002. The stored values
        // 3 and 5 are kept, while empty, non-numeric and 9 give 1. An empty Sys002 gives the
        // separator "/".
        window->Env.SystemOptionCache = {QStringLiteral("Sys001=") + QLatin1String(c.stored), QStringLiteral("Sys002=")};
        EXPECT_EQ(window->GetDateType(), c.type) << c.stored;
        EXPECT_EQ(window->GetDateSeparator(), QStringLiteral("/"));
    }
}

TEST_F(BaseGeneOpen, SetConditionCountAddsTheBaseSlotsOnce)
{
    createWindow();
    window->Job.ConditionCount = 0;
    // The first call adds one base slot, so 0 becomes 1 and then 3 becomes 4. A later call with 3
    // gives 3 because the base slot has already been counted.
    window->SetConditionCount(0);
    EXPECT_EQ(window->Job.ConditionCount, 1);
    window->SetConditionCount(3);
    EXPECT_EQ(window->Job.ConditionCount, 4);
    window->SetConditionCount(3);
    EXPECT_EQ(window->Job.ConditionCount, 3);  // the base slots were counted already
}

TEST_F(BaseGeneOpen, ClosingFreesAndTheLocalServerStaysConnected)
{
    createWindow();
    ASSERT_TRUE(open());
    TSocketConnection *connection = window->MainMidas();
    // FormDestroy is called directly. It clears the server variant and the host services, but the
    // connection to the in-process server stays up.
    window->FormDestroy(window);
    EXPECT_TRUE(connection->Connected());
    EXPECT_TRUE(window->Env.AppServer.isEmpty());
    EXPECT_FALSE(window->Host.Services.hasHost());
}

} // namespace
} // namespace ravlinc::test
