// The base condition window of the 7.2 edition: its services by flags, the company database's
// version, stand-alone start, closing, and its keyboard driven by real key events.

#include "tests/framework/BaseGeneFixture.h"

#include "controls/ExtPageControl.h"
#include "platform/core/DispatchTable.h"
#include "platform/forms/FormReader.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/MaskEdit.h"
#include "platform/widgets/PlatformSettings.h"
#include "platform/widgets/TabSheet.h"
#include "platform/widgets/VirtualKeys.h"
#include "support/Edition.h"
#include "tests/common/EditionScope.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace ravlinc::test {
namespace {

using Service = HostServices::Service;

// The class name the picker factory is registered under in SetUp and removed from in TearDown.
const QString kInputDayClass = QStringLiteral("InputDayC.Class1");

// A window that notes the second lookup key.
class TfrmRav72 : public TfrmRavTest {
public:
    using TfrmRavTest::TfrmRavTest;
    // Notes the key and the control, then lets the base class act on them, which the keyboard
    // tests show moves focus to that control.
    void F3Pressed(int key, TControl *control) override
    {
        f3Key = key;
        f3Control = control;
        TfrmRavTest::F3Pressed(key, control);
    }
    int f3Key = 0;
    TControl *f3Control = nullptr;
};

// The demo host, counting its Connect calls.
class ConnectCountingHost : public workcenter::WorkCenterManager {
public:
    ConnectCountingHost(const workcenter::HostSettings &settings, int &connects) : WorkCenterManager(settings)
    {
        // The counter is captured by reference, so the int passed in must outlive the host; each
        // Connect call adds one and answers true.
        method(QStringLiteral("Connect"), [&connects](VariantList &) {
            ++connects;
            return Variant(true);
        });
    }
};

class BaseGene72 : public BaseGeneFixture {
protected:
    void SetUp() override
    {
        // The 7.2 variant is set before the base SetUp runs, so any form it reads is already the
        // 7.2 one; TearDown clears it only after the base teardown.
        FormReader::setVariant(QStringLiteral("7.2"));
        BaseGeneFixture::SetUp();
        // Each creation of the picker class gives a fresh table whose ShowInputDay keeps its first
        // argument in pickerRequest and always answers 20261224, so a test sees both what was
        // asked and what came back.
        ClassRegistry::registerFactory(kInputDayClass, [this] {
            auto picker = std::make_shared<DispatchTable>(kInputDayClass);
            picker->method(QStringLiteral("ShowInputDay"), [this](VariantList &args) {
                pickerRequest = args.value(0);
                return Variant(QStringLiteral("20261224"));
            });
            return AutomationPtr(picker);
        });
    }

    void TearDown() override
    {
        BaseGeneFixture::TearDown();
        ClassRegistry::unregisterFactory(kInputDayClass);
        // The name is static and one test renames it so that the window starts stand-alone; it is
        // restored here for the next test.
        TfrmRavTest::name = QStringLiteral("frmRavTest");
        FormReader::setVariant(QString());
    }

    // The version the company database reports; nothing removes the row.
    void storeDatabaseVersion(const char *version)
    {
        // A connection of its own name, so the window's own connections to the same file are left
        // alone.
        const QString connection = QStringLiteral("version-edit");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(dir() + QStringLiteral("/company.db"));
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            // A version updates DV002 of the COMPANY row; nullptr deletes every row, so the window
            // then finds no version at all.
            if (version) {
                query.prepare(QStringLiteral("UPDATE DBVERSION SET DV002 = ? WHERE DV001 = 'COMPANY'"));
                query.addBindValue(QString::fromLatin1(version));
            } else {
                query.prepare(QStringLiteral("DELETE FROM DBVERSION"));
            }
            ASSERT_TRUE(query.exec());
        }
        // Called after the inner scope has destroyed db and query, since removeDatabase wants no
        // handle still using the connection.
        QSqlDatabase::removeDatabase(connection);
    }

    // As a member, the edition scope is built before SetUp and ends after TearDown, so 7.2 holds
    // for the whole test.
    const EditionScope m_edition{Edition::v72()};
    Variant pickerRequest;
};

TEST_F(BaseGene72, OpensWithTheVariableManagersSettingsAndTheDatabaseVersion)
{
    createWindow();
    ASSERT_TRUE(open());
    EXPECT_EQ(window->Env.SysTitle, QStringLiteral("演示公司"));
    EXPECT_TRUE(window->Host.Services.has(Service::VarManager));
    EXPECT_TRUE(window->Host.Services.has(Service::Validator));
    EXPECT_FALSE(window->Host.Services.has(Service::Counter)) << "ServiceFlags did not ask for it";
    EXPECT_EQ(window->Env.DatabaseVersion, QStringLiteral("7.2.0"));
    TLabel *label = window->component<TLabel>(u"lblToday");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->ClassName(), QStringLiteral("TLabel"));
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join(QLatin1Char('|')).toStdString();
    // After queued events have run, the window must still exist, unlike the failed opens below,
    // which lead to the window being freed.
    settle();
    EXPECT_TRUE(window);
}

struct FlagsCase {
    int flags;
    bool counter;
    bool lookup;
    bool datePicker;
    bool phrases;
};

TEST_F(BaseGene72, ServiceFlagsObtainTheCounterTheLookupWithItsDatePickerAndThePhrases)
{
    createWindow();
    ASSERT_TRUE(open());
    // Flags are sums of bits, as the cases trace: 1 brings the counter, 4 the lookup window
    // together with the date picker, 8 the phrases; 13 = 1 + 4 + 8 brings all four, and 0 none.
    const FlagsCase cases[] = {
        {0, false, false, false, false}, {1, true, false, false, false}, {4, false, true, true, false},
        {8, false, false, false, true},  {13, true, true, true, true},
    };
    for (const FlagsCase &c : cases) {
        // The services are rebuilt empty over the same host object before each case, so nothing
        // connected in an earlier case carries over.
        window->Host.Services = HostServices(window->Host.HostServicesObject);
        window->Host.ServiceFlags = c.flags;
        window->ConnectLookupService();
        EXPECT_EQ(window->Host.Services.has(Service::Counter), c.counter) << c.flags;
        EXPECT_EQ(window->Host.Services.has(Service::F2Window), c.lookup) << c.flags;
        EXPECT_EQ(window->Host.Services.has(Service::InputDay), c.datePicker) << c.flags;
        EXPECT_EQ(window->Host.Services.has(Service::Phrase), c.phrases) << c.flags;
    }
}

TEST_F(BaseGene72, DatesArePickedOnTheirOwnObject)
{
    createWindow();
    ASSERT_TRUE(open());
    // Flag 4 connects the date picker that PickDate then uses.
    window->Host.ServiceFlags = 4;
    window->ConnectLookupService();
    const QString picked = window->PickDate(QString());
    // The picker got an array as its first argument, and the fixed 20261224 it answers comes back
    // through DisplayDateToYMD, which shows the date came from that object.
    EXPECT_TRUE(pickerRequest.isArray());
    EXPECT_EQ(window->DisplayDateToYMD(picked), QStringLiteral("20261224"));
}

struct VersionCase {
    const char *stored;  // nullptr: the table has no row
    bool opens;
};

TEST_F(BaseGene72, AnOlderCompanyDatabaseShowsE438WithTheRequiredVersionAndCloses)
{
    // The cases show versions compared part by part as numbers: 7.10.0 and 8.0 pass as newer than
    // 7.2.0, 7.1.9 fails, 7.2 counts as equal, and a missing row fails.
    const VersionCase cases[] = {
        {"7.2.0", true}, {"7.10.0", true}, {"8.0", true}, {"7.1.9", false}, {"7.2", true}, {nullptr, false},
    };
    for (const VersionCase &c : cases) {
        const QString label = QString::fromLatin1(c.stored ? c.stored : "(none)");
        createWindow();
        // The version is stored after the window is made but before open, which is when the window
        // reads it.
        storeDatabaseVersion(c.stored);
        shownMessages.clear();
        EXPECT_EQ(open(), c.opens) << label.toStdString();
        if (c.opens) {
            EXPECT_TRUE(shownMessages.isEmpty()) << label.toStdString();
        } else {
            EXPECT_EQ(shownMessages, QStringList{QStringLiteral("数据库版本过旧, 需要版本 7.2.0 以上!")})
                << label.toStdString();
            // The log keeps the message code; the host-less test below shows that the required
            // version can follow it as a further field.
            EXPECT_TRUE(window->Log.Messages.codes().contains(QStringLiteral("E;000438"))) << label.toStdString();
        }
        settle();
        // A failed open has the window freed from the event loop, so after settle the pointer is
        // null exactly when open failed.
        EXPECT_EQ(bool(window), c.opens) << label.toStdString();
        // A window that opened is freed by hand, so each case starts without one.
        if (window)
            window->Free();
        settle();
    }
}

TEST_F(BaseGene72, AHostWithoutValidationCountsAsAnUnknownOlderDatabase)
{
    // A host that answers only VersionType and offers no validation.
    auto host = std::make_shared<DispatchTable>(QStringLiteral("NoValidator"));
    host->getter(QStringLiteral("VersionType"), [](VariantList &) { return Variant(QStringLiteral("7.2")); });
    window = TForm::create<TfrmRavTest>(nullptr);
    window->SetModuleName(QStringLiteral("/opt/xqt/RAVLINC.so"));
    window->SetHostServices(Variant(AutomationPtr(host)));
    EXPECT_FALSE(open());
    // Without validation the version falls back to 0.0.0, older than any requirement, so open
    // fails with E;000438 carrying the required 7.2.0.
    EXPECT_EQ(window->Env.DatabaseVersion, QStringLiteral("0.0.0"));
    EXPECT_TRUE(window->Log.Messages.codes().contains(QStringLiteral("E;000438;7.2.0")));
}

TEST_F(BaseGene72, StartedByAProgramItConnectsItsOwnHostAndOpensItself)
{
    // The program code comes from this test program's own file name.
    TfrmRavTest::name = QStringLiteral("frm") + QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(3);
    // Counts Connect calls on each host the factory makes; the window must make and connect
    // exactly one.
    int connects = 0;
    const workcenter::HostSettings settings{dir() + QStringLiteral("/company.db"),
                                            workcenter::HostLanguage::Simplified};
    ClassRegistry::registerFactory(kHostClass, [settings, &connects] {
        return AutomationPtr(std::make_shared<ConnectCountingHost>(settings, connects));
    });
    window = TForm::create<TfrmRavTest>(nullptr);
    // Opening waits until creation is complete, so CompanyID is empty until queued events have
    // run.
    EXPECT_TRUE(window->CompanyID().isEmpty()) << "it opens once its creation is complete";
    settle();
    ASSERT_TRUE(window);
    // Given no module path, the window runs as its own program and takes this test program's file
    // as its module.
    EXPECT_FALSE(window->IsLibraryMode());
    EXPECT_EQ(window->ModuleFile(), QFileInfo(QCoreApplication::applicationFilePath()).absoluteFilePath());
    EXPECT_EQ(window->CompanyID(), QStringLiteral("DEMO"));
    EXPECT_TRUE(window->Host.Services.hasHost());
    EXPECT_EQ(connects, 1);
    // No message with an E;0000 code may have been logged during the stand-alone start.
    EXPECT_FALSE(window->Log.Messages.codes().contains(QStringLiteral("E;0000")))
        << window->Log.Messages.codes().toStdString();
}

TEST_F(BaseGene72, ALibraryGivenItsPathDoesNotOpenItself)
{
    createWindow();
    // Even after queued events have run, a window given a library path stays unopened.
    settle();
    EXPECT_TRUE(window->IsLibraryMode());
    EXPECT_TRUE(window->CompanyID().isEmpty());
}

TEST_F(BaseGene72, ClosingFirstClosesTheServerConnection)
{
    createWindow();
    ASSERT_TRUE(open());
    ASSERT_TRUE(window->Env.IsLocalServer);
    ASSERT_TRUE(window->MainMidas()->Connected());
    window->Close();
    ASSERT_TRUE(window) << "freed from the event loop";
    // The server connection is already down before any queued event runs.
    EXPECT_FALSE(window->MainMidas()->Connected());
    settle();
    // Once the event loop has freed the window, the guarded pointer reads as null.
    EXPECT_FALSE(window);
}

TEST_F(BaseGene72, OnCodePage936CreationTakesTheLocalesDateSeparator)
{
    // The first non-letter in the locale's short date format is its separator, and '/' is used
    // when there is none; for example, dd.MM.yy gives '.'.
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    QChar localeSeparator(u'/');
    for (const QChar c : format)
        if (!c.isLetter()) {
            localeSeparator = c;
            break;
        }
    const QChar designed(u'#');
    const struct {
        const char *codePage;
        QChar separator;
    } cases[] = {{"936", localeSeparator}, {"950", designed}};
    for (const auto &c : cases) {
        // The separator is reset to '#' before each case, so any change can only come from
        // creating the window.
        PlatformSettings::setDateSeparator(designed);
        qputenv("RAVLINC_SYSTEM_CODEPAGE", c.codePage);
        createWindow();
        EXPECT_EQ(PlatformSettings::dateSeparator(), c.separator) << c.codePage;
        window->Free();
        settle();
    }
    // Both the variable and the separator are process-wide, so they are restored for later tests.
    qunsetenv("RAVLINC_SYSTEM_CODEPAGE");
    PlatformSettings::setDateSeparator(u'/');
}

class BaseGene72Keys : public BaseGene72 {
protected:
    void SetUp() override
    {
        BaseGene72::SetUp();
        // The window is a TfrmRav72 so that F3 calls can be observed; it is kept both as its own
        // type and in the fixture's window pointer.
        keyed = TForm::create<TfrmRav72>(nullptr);
        window = keyed;
        window->SetModuleName(QStringLiteral("/opt/xqt/RAVLINC.so"));
        window->SetHostServices(Variant(CreateOleObject(kHostClass)));
        // Two edits on the first option page, with edFirst first in tab order, so it takes the
        // focus when the window is shown and active, as the last assert checks.
        edit = new TEdit(window);
        edit->SetName(QStringLiteral("edFirst"));
        edit->SetParent(window->component<TTabSheet>(u"tsOption1"));
        edit->SetBounds(8, 8, 100, 21);
        edit->SetTabOrder(0);
        other = new TEdit(window);
        other->SetName(QStringLiteral("edSecond"));
        other->SetParent(window->component<TTabSheet>(u"tsOption1"));
        other->SetBounds(8, 40, 100, 21);
        other->SetTabOrder(1);
        ASSERT_TRUE(open());
        window->Show();
        // Key events reach only an active window, so the test waits for activation before any key
        // is pressed.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_EQ(window->ActiveControl(), edit);
    }

    // Index of the shown page of the options control, 0 being the first.
    int activePage() const { return window->pgOption()->ActivePageIndex(); }

    TfrmRav72 *keyed = nullptr;
    TEdit *edit = nullptr;
    TEdit *other = nullptr;
};

TEST_F(BaseGene72Keys, CtrlArrowsTurnThePages)
{
    // Ctrl+Right moves to the second page and focuses its print date edit; Ctrl+Left goes back to
    // the first page and its first edit.
    press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(activePage(), 1);
    EXPECT_EQ(window->ActiveControl(), window->edPrintDate());
    press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(activePage(), 0);
    EXPECT_EQ(window->ActiveControl(), edit);
    press(Qt::Key_Right);
    EXPECT_EQ(activePage(), 0) << "without Ctrl the arrow reaches the control";
}

TEST_F(BaseGene72Keys, F3AndTheSecondLookupMessageReachF3PressedWhichFocusesTheControl)
{
    press(Qt::Key_F3);
    // F3 arrives at F3Pressed as VK_F3 together with the focused edit.
    EXPECT_EQ(keyed->f3Key, VK_F3);
    EXPECT_EQ(keyed->f3Control, edit);
    // The second lookup message carries its control in the last argument, which F3Pressed receives
    // and focuses.
    SendMessage(window, WM_LOOKUP_REQUEST2, 0, other);
    EXPECT_EQ(keyed->f3Control, other);
    EXPECT_EQ(window->ActiveControl(), other);
}

TEST_F(BaseGene72Keys, CtrlAltIShowsTheLastLookupValidationAndMessageCalls)
{
    Variant ignored;
    // A lookup, a record check and a message fetch are made first, so the report has a last call
    // of each kind; each line joins the table or kind and its code with a dash, as in PURMA-01.
    window->OpenLookupWindow(QStringLiteral("PURMA"), QStringLiteral("01"), ignored, false, QString(), Variant());
    window->LookupRecord(QStringLiteral("CMSMT"), QStringLiteral("01"), false, ignored, Variant::list({"X"}));
    window->GetMessageText(QStringLiteral("E"), QStringLiteral("000001"));
    press(Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(shownMessages.size(), 1);
    EXPECT_EQ(shownMessages.first(), QStringLiteral("Last Common Group Message :\r\nDBVersion  : 7.2.0\r\n"
                                                    "F2Window   : PURMA-01\r\nCheckValue : CMSMT-01\r\n"
                                                    "Message    : E-000001"));
}

TEST_F(BaseGene72Keys, CtrlAltVShowsThePropertiesOfTheLibrarysOwnFile)
{
    // With no module path, the window falls back on its own loaded file, which here is this test
    // program.
    window->Host.ModulePath.clear();
    press(Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(shownMessages.size(), 1);
    EXPECT_TRUE(shownMessages.first().contains(QFileInfo(QCoreApplication::applicationFilePath()).fileName()))
        << shownMessages.first().toStdString();
}

} // namespace
} // namespace ravlinc::test
