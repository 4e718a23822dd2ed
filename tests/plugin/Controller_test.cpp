/*
 * Drives a controller taken through GetController, and its window, through each host operation,
 * checking results and the log of window handlers and notifications. Without an open window every
 * operation answers an empty result. Open creates the window once and reuses it until it closes,
 * and PassData and Command hand data to the window in fixed shapes. Closing, by the host or by the
 * user, records ExitCode and ExitData before the final notification. The host may free the
 * controller inside that notification, and a derived controller's handlers are the ones installed.
 */
#include "support/Edition.h"
#include "tests/plugin/ControllerFixture.h"
#include "tests/common/EditionScope.h"

#include <QTimer>

namespace ravlinc::test {
namespace {

// Builds the log lines that logNotification writes for the given codes.
QStringList notified(std::initializer_list<int> codes)
{
    QStringList entries;
    for (int code : codes)
        entries << QStringLiteral("notify %1").arg(code);
    return entries;
}

TEST_F(ControllerTest, WithoutWindowEveryOperationAnswersItsEmptyResult)
{
    Variant info("untouched");
    EXPECT_EQ(controller->GetVisible(), 0);
    EXPECT_EQ(controller->GetHandle(), 0);
    // GetInfo answers -1 and leaves its argument unchanged.
    EXPECT_EQ(controller->GetInfo(info), -1);
    EXPECT_EQ(info, Variant("untouched"));
    EXPECT_EQ(controller->ShowModal(), Variant(2));
    EXPECT_TRUE(controller->IsClosed());
    EXPECT_EQ(controller->GetVersion(), QString());
    EXPECT_EQ(controller->PassData(Variant::list({1, 2})), -1);
    EXPECT_EQ(controller->Command(5, 1), -1);
    controller->SetVisible(-1);
    controller->CloseWindow();
    // No operation sent a notification while there was no window.
    EXPECT_TRUE(TestWindow::log().isEmpty());
}

TEST_F(ControllerTest, OpenCreatesAPreparedHiddenWindow)
{
    controller->HostServices = Variant("host object");
    open();
    ASSERT_TRUE(window());
    EXPECT_EQ(TestWindow::log(), notified({NOTIFY_CREATED}));
    EXPECT_FALSE(window()->Visible());
    EXPECT_EQ(controller->GetVisible(), 0);
    EXPECT_EQ(window()->hostServices, Variant("host object"));
    // The window receives an absolute module path.
    EXPECT_TRUE(QFileInfo(window()->moduleName).isAbsolute());
    EXPECT_EQ(window()->openedWith, QVector<Variant>{openParams()});
    EXPECT_EQ(controller->GetVersion(), QStringLiteral("870401-0.00.00"));
    EXPECT_FALSE(controller->IsClosed());
}

TEST_F(ControllerTest, OpenThatTheWindowRefusesAnswersMinusOneAndTheWindowClosesItself)
{
    // The window refuses an Open with only four parameters.
    EXPECT_EQ(controller->Open(openParams(4)), -1);
    // The window closes through a posted event, so the controller stays open until events run.
    EXPECT_FALSE(controller->IsClosed());
    settle();
    EXPECT_TRUE(controller->IsClosed());
    EXPECT_EQ(TestWindow::log().last(), QStringLiteral("notify 304"));
}

TEST_F(ControllerTest, SecondOpenKeepsTheWindowAndNeverChainsTheHooksToThemselves)
{
    open();
    TestWindow *first = window();
    open();
    EXPECT_EQ(window(), first);
    EXPECT_EQ(window()->openedWith.size(), 2);
    TestWindow::log().clear();
    controller->SetVisible(-1);
    controller->SetVisible(0);
    controller->CloseWindow();
    // Each handler logs once per event, so the second Open did not chain the controller's hooks
    // onto themselves.
    EXPECT_EQ(TestWindow::log(), (QStringList{"own OnShow", "notify 272", "own OnHide", "notify 288",
                                              "own OnDestroy", "notify 304"}));
}

TEST_F(ControllerTest, VisibilityFollowsTheHostAndAMinimisedWindowComesBackNormal)
{
    open();
    // Showing brings a minimised window back to normal; -1 reports visible and 0 hidden.
    window()->SetWindowState(wsMinimized);
    controller->SetVisible(-1);
    EXPECT_EQ(controller->GetVisible(), -1);
    EXPECT_EQ(window()->WindowState(), wsNormal);
    EXPECT_NE(controller->GetHandle(), 0);
    controller->SetVisible(0);
    EXPECT_EQ(controller->GetVisible(), 0);
}

TEST_F(ControllerTest, PassDataHandsItemOneMarkedAsHostData)
{
    struct Case {
        const char *name;
        Variant data;
        int result;
    };
    // The window is given item 1 of a one-dimensional array. Null, non-arrays, arrays without item
    // 1 and two-dimensional arrays are refused with -1, and a window that raises on "raise" also
    // gives -1.
    const Case cases[] = {
        {"null", Variant::null(), -1},
        {"not an array", Variant(1), -1},
        {"no item 1", Variant::list({"only"}), -1},
        {"two dimensions", Variant::array({{0, 1}, {0, 1}}), -1},
        {"item 1", Variant::list({"ignored", "payload"}), 0},
        {"window raises", Variant::list({0, "raise"}), -1},
    };
    open();
    for (const Case &c : cases) {
        window()->received.clear();
        EXPECT_EQ(controller->PassData(c.data), c.result) << c.name;
    }
    window()->received.clear();
    controller->PassData(Variant::list({"ignored", "payload"}));
    // The item arrives wrapped in a list whose first element, true, marks it as host data.
    EXPECT_EQ(window()->received, QVector<Variant>{Variant::list({true, "payload"})});
}

TEST_F(ControllerTest, CommandReachesTheWindowOnlyForKindsFiveAndNine)
{
    open();
    // Every other kind is refused before reaching the window.
    for (int kind : {4, 6, 10, 0, -5})
        EXPECT_EQ(controller->Command(kind, "data"), -1) << kind;
    EXPECT_TRUE(window()->received.isEmpty());
    EXPECT_EQ(controller->Command(5, "five"), 0);
    EXPECT_EQ(controller->Command(9, "nine"), 0);
    EXPECT_EQ(controller->Command(9, "raise"), -1);
    // Command data arrives wrapped with false; only the first two entries are checked, since the
    // raising call may also have been recorded.
    EXPECT_EQ(window()->received.mid(0, 2),
              (QVector<Variant>{Variant::list({false, "five"}), Variant::list({false, "nine"})}));
}

TEST_F(ControllerTest, CommandInTheSevenTwoEditionPassesTheDataAsItIs)
{
    ravlinc::test::EditionScope scope(Edition::v72());
    open();
    EXPECT_EQ(controller->Command(5, "five"), 0);
    const QString moduleName = window()->moduleName;
    scope.use(Edition::v90());
    // In this edition the window gets the data itself, unwrapped, and no module name.
    EXPECT_EQ(window()->received, QVector<Variant>{Variant("five")});
    EXPECT_TRUE(moduleName.isEmpty());
}

TEST_F(ControllerTest, GetInfoAnswersUserCompanyAndProgram)
{
    open();
    Variant info;
    ASSERT_EQ(controller->GetInfo(info), 0);
    EXPECT_EQ(info.low(), 0);
    EXPECT_EQ(info.high(), 3);
    // User and company come from the Open parameters, followed by the window's program code and a
    // text from the test window.
    EXPECT_EQ(info, Variant::list({"DS", "DEMO", window()->ProgramCode(), "Test report"}));
}

TEST_F(ControllerTest, ShowModalAnswersTheModalResult)
{
    open();
    // The modal result is set from within the event loop that ShowModal runs.
    QTimer::singleShot(0, window(), [this] { window()->SetModalResult(mrOk); });
    EXPECT_EQ(controller->ShowModal(), Variant(int(mrOk)));
}

TEST_F(ControllerTest, CloseWindowDeliversTheExitStateAfterTheWindowsOwnHandler)
{
    open();
    controller->PassData(Variant::list({0, "job 42"}));
    TestWindow::log().clear();
    controller->CloseWindow();
    EXPECT_TRUE(controller->IsClosed());
    EXPECT_EQ(controller->ExitCode, 1);
    // ExitData holds the last data passed, in its host-data form.
    EXPECT_EQ(controller->ExitData, Variant::list({true, "job 42"}));
    EXPECT_EQ(TestWindow::log(), (QStringList{"own OnDestroy", "notify 304"}));
    // A second close on a closed controller must do nothing.
    controller->CloseWindow();
}

TEST_F(ControllerTest, AWindowTheUserClosesStillDeliversItsExitState)
{
    open();
    controller->SetVisible(-1);
    controller->PassData(Variant::list({0, "job"}));
    window()->Close();
    // The user's close takes effect only after events run.
    settle();
    EXPECT_TRUE(controller->IsClosed());
    EXPECT_EQ(controller->ExitCode, 1);
    EXPECT_EQ(TestWindow::log().last(), QStringLiteral("notify 304"));
}

TEST_F(ControllerTest, AClosedControllerOpensAFreshWindow)
{
    open();
    controller->CloseWindow();
    open();
    // The new window saw only the latest Open.
    EXPECT_EQ(window()->openedWith.size(), 1);
    TestWindow::log().clear();
    controller->SetVisible(-1);
    EXPECT_EQ(TestWindow::log(), (QStringList{"own OnShow", "notify 272"}));
}

TEST_F(ControllerTest, WithoutCallbackTheWindowLivesAndDiesQuietly)
{
    controller->OnNotify = {};
    open();
    controller->SetVisible(-1);
    controller->SetVisible(0);
    controller->CloseWindow();
    // The window's own handlers still run without a host callback.
    EXPECT_EQ(TestWindow::log(), (QStringList{"own OnShow", "own OnHide", "own OnDestroy"}));
}

// Frees the fixture's controller from inside the destroy notification, through the pointer passed
// as user data.
void freeController(void *data, std::int32_t code, TDLLBaseController *)
{
    if (code == NOTIFY_DESTROYED)
        static_cast<std::unique_ptr<TDLLRPCtrller> *>(data)->reset();
}

TEST_F(ControllerTest, TheHostMayFreeTheControllerInsideTheDestroyNotification)
{
    open();
    controller->OnNotify = {&freeController, &controller};
    controller->CloseWindow();
    // The pointer was reset from inside the notification sent by CloseWindow.
    EXPECT_FALSE(controller);
}

TEST_F(ControllerTest, FreeingTheControllerFreesItsWindowWithoutNotifying)
{
    open();
    QPointer<TestWindow> freed = window();
    TestWindow::log().clear();
    controller.reset();
    EXPECT_FALSE(freed);
    // The window's own destroy handler runs, but no notification reaches the host.
    EXPECT_EQ(TestWindow::log(), QStringList{"own OnDestroy"});
}

TEST_F(ControllerTest, AHostWindowHandleIsOnlyPassedWhenItIsAWindowOfThisProcess)
{
    QWidget hostWindow;
    const auto ownHandle = qint64(hostWindow.winId());
    struct Case {
        qint64 handle;
        qint64 passed;
    };
    // Only a handle of a window in this process is passed on; other handles become 0.
    for (const Case &c : {Case{ownHandle, ownHandle}, Case{0x7ffffff1, 0}, Case{-1, 0}}) {
        Variant params = openParams();
        params.item(3) = Variant(c.handle);
        // Open is called three times on one controller, so each case reads the last recorded
        // parameters.
        controller->Open(params);
        EXPECT_EQ(window()->openedWith.last().at(3).toInt(), c.passed) << c.handle;
    }
}

TEST_F(ControllerTest, SignalNotifiesAndReservedDoesNothing)
{
    controller->DoSignal();
    controller->Reserved();
    // Reserved adds nothing to the log.
    EXPECT_EQ(TestWindow::log(), notified({NOTIFY_SIGNAL}));
}

// A further derived controller: its own show handler is the one the window calls.
class LoudController : public TDLLRPCtrller {
public:
    // Logs first and then calls the base handler, so the log shows the derived handler running
    // before the window's own.
    void DoShow(QObject *Sender) override
    {
        TestWindow::log() << QStringLiteral("derived DoShow");
        TDLLRPCtrller::DoShow(Sender);
    }
};

TEST_F(ControllerTest, ADerivedControllersHandlersAreTheOnesInstalled)
{
    // Replaces the fixture's controller, so the callback must be set again.
    controller = std::make_unique<LoudController>();
    controller->OnNotify = {&logNotification, nullptr};
    open();
    TestWindow::log().clear();
    controller->SetVisible(-1);
    EXPECT_EQ(TestWindow::log(), (QStringList{"derived DoShow", "own OnShow", "notify 272"}));
}

} // namespace
} // namespace ravlinc::test
