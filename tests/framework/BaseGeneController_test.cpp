// The base condition window driven by the plug-in's controller, as a host drives it.

#include "tests/framework/BaseGeneFixture.h"

#include "plugin/DLLFunc.h"
#include "plugin/DLLRPCtrller.h"

namespace ravlinc::test {
namespace {

// The controller hands the window this program's path, which has no module suffix: the window
// is told it is the plug-in module instead.
class TfrmRavModule : public TfrmRavTest {
public:
    using TfrmRavTest::TfrmRavTest;
    // Any path handed in is replaced by a module path, so the window behaves as a library that the
    // controller drives.
    void SetModuleName(const QString &) override { TfrmRavTest::SetModuleName(QStringLiteral("/opt/xqt/RAVLINC.so")); }
};

class BaseGeneController : public BaseGeneFixture {
protected:
    void SetUp() override
    {
        BaseGeneFixture::SetUp();
        // The window and controller constructors are swapped in with std::exchange, and the
        // previous ones are kept for TearDown to put back.
        m_previousWindowClass = std::exchange(frmBaseGeneClass, &constructWindow<TfrmRavModule>);
        m_previousControllerClass = std::exchange(DLLControllerClass, &constructController<TDLLRPCtrller>);
        // The fixture owns the controller; dynamic_cast gives null if GetController made another
        // controller type, which the assert catches.
        controller.reset(dynamic_cast<TDLLRPCtrller *>(GetController()));
        ASSERT_TRUE(controller);
        // The controller gets its host before any test calls Open.
        controller->HostServices = Variant(CreateOleObject(kHostClass));
    }

    void TearDown() override
    {
        // The controller is destroyed before the constructors are restored and before the base
        // teardown runs.
        controller.reset();
        frmBaseGeneClass = m_previousWindowClass;
        DLLControllerClass = m_previousControllerClass;
        BaseGeneFixture::TearDown();
    }

    std::unique_ptr<TDLLRPCtrller> controller;

private:
    WindowClass m_previousWindowClass = nullptr;
    ControllerClass m_previousControllerClass = nullptr;
};

TEST_F(BaseGeneController, OpensAndAnswersTheHostsQuestions)
{
    ASSERT_EQ(controller->Open(params()), 0);
    Variant info;
    ASSERT_EQ(controller->GetInfo(info), 0);
    EXPECT_EQ(info.at(0).toString(), QStringLiteral("DS"));
    EXPECT_EQ(info.at(1).toString(), QStringLiteral("DEMO"));
    EXPECT_EQ(info.at(2).toString(), QStringLiteral("RAVLIN"));
    EXPECT_EQ(controller->GetVersion(), QStringLiteral("870401-0.00.00"));
    settle();
    EXPECT_FALSE(controller->IsClosed());
}

TEST_F(BaseGeneController, AShortArrayOpensThenTheWindowClosesItselfAfterOpenReturned)
{
    // A short parameter array still lets Open succeed, but the window then closes itself from a
    // queued event, so IsClosed changes only after settle.
    EXPECT_EQ(controller->Open(params(4)), 0);
    EXPECT_FALSE(controller->IsClosed());
    settle();
    EXPECT_TRUE(controller->IsClosed());
}

TEST_F(BaseGeneController, WithThisProgramsOwnPathTheWindowOpensByItself)
{
    // The plain test window keeps this program's own path, so it opens itself at creation and the
    // controller's later Open returns -1.
    frmBaseGeneClass = &constructWindow<TfrmRavTest>;
    EXPECT_EQ(controller->Open(params()), -1);  // it opened already, with its test parameters
    Variant info;
    ASSERT_EQ(controller->GetInfo(info), 0);
    EXPECT_EQ(info.at(1).toString(), QStringLiteral("DEMO"));
}

TEST_F(BaseGeneController, NoServerFailsTheOpenAndTheWindowGoes)
{
    // The installation is pointed at localhost port 1, so the window cannot reach a server and
    // Open fails.
    writeInstallation(QStringLiteral("localhost"), 1);
    EXPECT_EQ(controller->Open(params()), -1);
    settle();
    EXPECT_TRUE(controller->IsClosed());
}

} // namespace
} // namespace ravlinc::test
