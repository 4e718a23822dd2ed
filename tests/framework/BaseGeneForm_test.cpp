// The base condition window's form: its resource, components and published members.

#include "tests/framework/BaseGeneFixture.h"

#include "controls/ExtPageControl.h"
#include "controls/F2Button.h"
#include "framework/ClientDataSetComponent.h"
#include "framework/SocketConnectionComponent.h"
#include "platform/forms/FormReader.h"
#include "platform/widgets/LoadingScope.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/MaskEdit.h"
#include "platform/widgets/PropertyAccess.h"
#include "platform/widgets/TabSheet.h"

namespace ravlinc::test {
namespace {

TEST(BaseGeneForm, TheResourcesReadWithoutProblems)
{
    auto *window = new TfrmBaseGene(nullptr);
    QVector<ResourceProblem> problems;
    {
        // The loading scope ends with this inner block, so the window has left its loading state
        // before the problems are reported and before it is freed.
        LoadingScope loading(*window);
        problems = FormReader::readResources(*window);
    }
    // Each problem becomes a separate failure carrying its resource line, so one run reports every
    // problem instead of stopping at the first.
    for (const ResourceProblem &problem : problems)
        ADD_FAILURE() << problem.line << ": " << problem.message.toStdString();
    // The window was created with no owner, so it has to be freed by hand.
    window->Free();
}

using BaseGeneFormFixture = BaseGeneFixture;

// The window is created but never opened, so every value checked here comes from the form and its
// resource, not from the host or the server.
TEST_F(BaseGeneFormFixture, ComponentsCaptionsAndPages)
{
    createWindow();
    EXPECT_EQ(window->ClientWidth(), 509);
    EXPECT_EQ(window->ClientHeight(), 355);
    EXPECT_TRUE(window->KeyPreview());
    // The version string is set in the environment as soon as the window exists, before any open.
    EXPECT_EQ(window->Env.FVersion, QStringLiteral("870401-0.00.00"));
    TExtPageControl *pages = window->pgOption();
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(pages->Pages(0)->Caption(), QStringLiteral("基本选项"));
    EXPECT_EQ(pages->Pages(1)->Caption(), QStringLiteral("系统选项"));
    EXPECT_EQ(pages->Hint(), QStringLiteral("请输入选项条件"));
    auto *cancel = window->component<TButton>(u"btnCancel");
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->Caption(), QStringLiteral("取消"));
    // 2 is the cancel modal result, so pressing the button ends a modal run as cancelled.
    EXPECT_EQ(cancel->ModalResult(), 2);
    EXPECT_EQ(window->component<TButton>(u"btnOk")->Caption(), QStringLiteral("确定"));
    auto *dateButton = window->component<TF2Button>(u"btnPrintDate");
    ASSERT_TRUE(dateButton);
    // The F2 button is tied to the print date edit. Both sides are compared as TControl pointers
    // because F2Control returns the base type.
    EXPECT_EQ(dateButton->F2Control(), static_cast<TControl *>(window->edPrintDate()));
    EXPECT_TRUE(dateButton->Flat());
    // Components that have no accessor are looked up by name. The name is streamed into the
    // failure, so a missing component is reported by name.
    for (const char *name : {"Splitter1", "Panel1", "pnlCondition", "lblCondition", "ToolBar1", "btnInsert",
                             "btnOpen", "btnDelete", "ToolButton1", "lstCondition", "muOperation", "mnList",
                             "ImageList1", "ImageList2", "ObjBroker", "lblToday", "tsOption1", "tsOption2"})
        EXPECT_TRUE(window->FindComponent(QString::fromLatin1(name))) << name;
    ASSERT_TRUE(window->MainMidas());
    ASSERT_TRUE(window->ClientDataSet1());
    // The data set fetches its data through the window's socket connection, so its remote server
    // must be that same object.
    EXPECT_EQ(window->ClientDataSet1()->RemoteServer(), window->MainMidas());
    // The class name reported at run time has to match the one the resource stores for this
    // component.
    EXPECT_EQ(window->FindComponent(u"ClientDataSet1")->ClassName(), QStringLiteral("TwwClientDataSet"));
}

TEST_F(BaseGeneFormFixture, PublishedEventsAndWantLog)
{
    createWindow();
    EXPECT_EQ(window->OnDateFieldEnter, window->MethodAddress(u"DateFieldEnter"));
    EXPECT_EQ(window->OnDateFieldExit, window->MethodAddress(u"DateFieldExit"));
    EXPECT_EQ(window->OnRequiredExit, window->MethodAddress(u"RequiredExit"));
    // The lookup uses an all-lower-case name and still finds OnDateFieldExit, so property lookup
    // ignores case.
    const PropertyInfo *event = window->classInfo().findProperty(u"ondatefieldexit");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->kind, PropertyKind::Method);
    // Reading the property through its class info returns the same event that the field holds.
    EXPECT_EQ(event->get(*window).value<Event>(), window->OnDateFieldExit);
    // WantLog is set through the by-name ordinal setter, and the value 1 reads back as true.
    SetOrdPropByName(window, QStringLiteral("WantLog"), 1);
    EXPECT_TRUE(window->WantLog);
    // Each handler the form refers to must resolve to an assigned method address. A missing one is
    // named in the failure.
    for (const char *handler : {"FormCreate", "FormClose", "FormDestroy", "FormKeyDown", "FormKeyPress",
                                "FormResize", "FormShow", "pgOptionChange", "pgOptionChanging", "tsOption2Show",
                                "btnOkClick", "btnCancelClick", "DateFieldEnter", "DateFieldExit", "RequiredExit"})
        EXPECT_TRUE(window->MethodAddress(QString::fromLatin1(handler)).assigned()) << handler;
}

} // namespace
} // namespace ravlinc::test
