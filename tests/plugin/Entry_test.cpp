/*
 * Checks the module's entry point and its class references: each GetController call hands out a
 * separate report controller, a cleared controller or window class turns into the internal error
 * text, and the module path is this program's own file. Restore puts a cleared class reference
 * back when a test ends, and raisedBy turns a thrown exception into its message so the tests can
 * compare texts.
 */
#include "plugin/DLLFunc.h"
#include "plugin/ModulePath.h"
#include "tests/plugin/ControllerFixture.h"

#include <stdexcept>

namespace ravlinc::test {
namespace {

// Puts a class reference back however the test ends.
template <class T>
struct Restore {
    T &variable;
    // Members are initialised in declaration order, so this copies the referenced value before the
    // test changes it.
    T saved = variable;
    ~Restore() { variable = saved; }
};

std::string raisedBy(const std::function<void()> &call)
{
    try {
        call();
    } catch (const std::exception &e) {
        return e.what();
    }
    // An empty text means the call returned without throwing, so a test expecting an error fails
    // with a readable difference.
    return {};
}

TEST(Entry, EachCallGivesANewReportController)
{
    std::unique_ptr<TDLLBaseController> first(GetController());
    std::unique_ptr<TDLLBaseController> second(GetController());
    EXPECT_NE(first, second);
    EXPECT_TRUE(dynamic_cast<TDLLRPCtrller *>(first.get()));
    // Setting the exit code on one controller and reading the other shows that the two share no
    // state.
    first->ExitCode = 7;
    EXPECT_EQ(second->ExitCode, 0);
}

TEST(Entry, WithoutControllerClassRaisesTheInternalError)
{
    Restore<ControllerClass> restore{DLLControllerClass};
    DLLControllerClass = nullptr;
    EXPECT_EQ(raisedBy([] { GetController(); }),
              "XQT DLL Internal Error :\rNot Assign \"DLLControllerClass\" varible");
}

TEST_F(ControllerTest, OpenWithoutWindowClassRaisesAndCreatesNothing)
{
    Restore<WindowClass> restore{frmBaseGeneClass};
    frmBaseGeneClass = nullptr;
    EXPECT_EQ(raisedBy([this] { controller->Open(openParams()); }),
              "XQT DLL Internal Error :\rNot Assign \"frmBaseGeneClass\" varible");
    // The window class is checked before any window is made: the controller stays closed and the
    // shared log stays empty.
    EXPECT_TRUE(controller->IsClosed());
    EXPECT_TRUE(TestWindow::log().isEmpty());
}

TEST(ModulePath, IsTheWholeAbsolutePathOfThisModule)
{
    const QString path = ownModulePath();
    EXPECT_TRUE(QFileInfo(path).isAbsolute());
    EXPECT_EQ(QFileInfo(path).canonicalFilePath(), QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}

} // namespace
} // namespace ravlinc::test
