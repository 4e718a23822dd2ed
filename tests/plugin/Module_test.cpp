// The modules as a host sees them: loaded by path, driven only through the export.

#include "platform/system/Library.h"

#include <ravlinc/Controller.h>

#include <QApplication>
#include <QHash>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace ravlinc::test {
namespace {

const QString kTestModule = QStringLiteral(RAVLINC_BINARY_DIR "/tests/plugin-module/RAVLINC.so");
const QString kEdition90 = QStringLiteral(RAVLINC_BINARY_DIR "/editions/9.0/RAVLINC.so");
const QString kEdition72 = QStringLiteral(RAVLINC_BINARY_DIR "/editions/7.2/RAVLINC.so");

void collect(void *data, std::int32_t code, TDLLBaseController *)
{
    *static_cast<QVector<int> *>(data) << code;
}

// A module stays loaded for the whole run, as in a host: its windows' hooks live in the application.
GetControllerFunction entryOf(const QString &path)
{
    static QHash<QString, std::shared_ptr<Library>> loaded;
    std::shared_ptr<Library> &library = loaded[path];
    if (!library) {
        library = std::make_shared<Library>();
        EXPECT_TRUE(library->load(path)) << library->errorString().toStdString();
    }
    return library->resolveAs<GetControllerFunction>("GetController");
}

struct LoadedController {
    explicit LoadedController(const QString &path)
    {
        const GetControllerFunction getController = entryOf(path);
        EXPECT_TRUE(getController);
        if (getController)
            controller.reset(getController());
        if (controller)
            controller->OnNotify = {&collect, &codes};
    }

    std::unique_ptr<TDLLBaseController> controller;
    QVector<int> codes;
};

TEST(Module, ExportsOnlyGetController)
{
    Library library;
    ASSERT_TRUE(library.load(kEdition90));
    EXPECT_TRUE(library.resolve("GetController"));
    for (const char *hidden : {"_ZN7ravlinc18DLLControllerClassE", "_ZN7ravlinc16frmBaseGeneClassE",
                               "_ZN7ravlinc10setEditionERKNS_7EditionE"})
        EXPECT_FALSE(library.resolve(hidden)) << hidden;
}

TEST(Module, DrivesAWindowFromOpenToTheExitState)
{
    LoadedController host(kTestModule);
    ASSERT_TRUE(host.controller);
    TDLLBaseController &c = *host.controller;
    ASSERT_EQ(c.Open(Variant::list({"DS", "DEMO", "DEMODB", 0, "extra"})), 0);
    c.SetVisible(-1);
    EXPECT_EQ(c.GetVisible(), -1);
    Variant info;
    ASSERT_EQ(c.GetInfo(info), 0);
    EXPECT_EQ(info, Variant::list({"DS", "DEMO", "RAVLIN", "Test report"}));
    EXPECT_EQ(c.PassData(Variant::list({0, "job 7"})), 0);
    EXPECT_EQ(c.PassData(Variant::list({0})), -1);
    c.CloseWindow();
    EXPECT_TRUE(c.IsClosed());
    EXPECT_EQ(c.ExitCode, 1);
    EXPECT_EQ(c.ExitData, Variant::list({true, "job 7"}));
    EXPECT_EQ(host.codes, (QVector<int>{NOTIFY_CREATED, NOTIFY_SHOWN, NOTIFY_DESTROYED}));
}

TEST(Module, EachModuleKeepsItsOwnClassReferences)
{
    // Loaded side by side, the test module makes its test window and the edition its acceptance
    // window. Without a host and an installation the acceptance window's messages are answered
    // here, and it closes by itself.
    LoadedController withWindow(kTestModule);
    LoadedController edition(kEdition90);
    ASSERT_TRUE(withWindow.controller && edition.controller);
    QTimer answerer;
    answerer.callOnTimeout([] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    answerer.start(10);
    edition.controller->Open(Variant::list({"DS", "DEMO", "DEMODB", 0, "extra"}));
    EXPECT_EQ(edition.controller->GetVersion(), "880730-0.00.01");
    EXPECT_EQ(withWindow.controller->Open(Variant::list({"DS", "DEMO", "DEMODB", 0, "extra"})), 0);
    EXPECT_NE(withWindow.controller->GetVersion(), "880730-0.00.01");
}

TEST(Module, EveryEditionHandsOutControllers)
{
    for (const QString &path : {kEdition90, kEdition72}) {
        LoadedController host(path);
        ASSERT_TRUE(host.controller) << path.toStdString();
        EXPECT_TRUE(host.controller->IsClosed());
    }
}

} // namespace
} // namespace ravlinc::test
