/*
 * Exercises the XML language controller against a test window, where the root element sets the
 * window's own properties and each child element sets the component of that name. The tests cover
 * exclusion lists, error messages, event order and deferred activation. A second fixture, built on
 * an installation directory, checks how the language folder is chosen from the interface code page
 * and how one message is looked up by package and ID, falling back to a default. Each test gets a
 * fresh window and controller.
 */
#include "LangTestWindow.h"

#include "../support/InstallationFixture.h"
#include "i18n/LangDirectory.h"
#include "i18n/LangXqController.h"
#include "i18n/LanguageControllerError.h"
#include "platform/widgets/LoadingScope.h"

#include <gtest/gtest.h>

using namespace ravlinc;
using namespace ravlinc::test;

namespace {

// Runs action and returns the message of a LanguageControllerError it throws, or "no error" when
// nothing is thrown; any other exception type passes through to the test framework.
std::string errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const LanguageControllerError &e) {
        return e.what();
    }
    return "no error";
}

class LanguageControllerTest : public ::testing::Test {
protected:
    // The order matters: the text must be in place before SetActive, and Reader raises "No active
    // LanguageController!" until activation has succeeded.
    void apply(const QString &xml)
    {
        controller.SetXMLText(xml);
        controller.SetActive(true);
        controller.Reader()->ReadComponent(&window);
    }

    TfrmLangBase window;
    // No owner is given, so the fixture member alone holds the controller for the test's lifetime.
    TXqLangController controller{nullptr};
};

} // namespace

TEST_F(LanguageControllerTest, AppliesTheDocumentElementToTheWindowAndElementsToComponents)
{
    // The root is named frmLang here and TfrmLangBase in the event test, and both reach the
    // window. Items_5 writes index 5 of the combo's item list.
    apply(QStringLiteral(R"(<frmLang Caption="窗口">
        <lblTitle Caption="标题" Hint="提示"/>
        <edInner Text="inner"/>
        <cboKind Items_5="six"/>
    </frmLang>)"));
    EXPECT_EQ(window.Caption(), QStringLiteral("窗口"));
    EXPECT_EQ(window.label->Caption(), QStringLiteral("标题"));
    EXPECT_EQ(window.label->Hint(), QStringLiteral("提示"));
    EXPECT_EQ(window.panelEdit->Text(), QStringLiteral("inner"));
    // A count of 6 shows that index 5 was reached by growing the list, not refused as out of
    // range.
    EXPECT_EQ(window.combo->Items()->Count(), 6);
    EXPECT_EQ(window.combo->Items()->Strings(5), QStringLiteral("six"));
    EXPECT_EQ(window.combo->ItemIndex(), 1);
}

TEST_F(LanguageControllerTest, ExcludedComponentsKeepTheirTextsButTheirOwnedComponentsAreRead)
{
    // Names are trimmed and compared without case, so " LBLTITLE " excludes lblTitle. The excluded
    // panel keeps its empty caption, but lblOwned, which the panel owns, still takes its text.
    controller.ExcludeControls()->setList({QStringLiteral(" LBLTITLE "), QStringLiteral("pnlBox")});
    auto *owned = new TLabel(window.panel);
    owned->SetName(QStringLiteral("lblOwned"));
    apply(QStringLiteral(R"(<frmLang><lblTitle Caption="x"/><pnlBox Caption="y"/><lblOwned Caption="z"/></frmLang>)"));
    EXPECT_EQ(window.label->Caption(), QStringLiteral("designed"));
    EXPECT_EQ(window.panel->Caption(), QString());
    EXPECT_EQ(owned->Caption(), QStringLiteral("z"));
    // An active reader takes a new list at once.
    controller.ExcludeControls()->Clear();
    controller.Reader()->ReadComponent(&window);
    // "x" comes from the document set by apply, which the reader still holds after the list is
    // cleared.
    EXPECT_EQ(window.label->Caption(), QStringLiteral("x"));
}

TEST_F(LanguageControllerTest, RaisesItsTwoMessagesAndTheParsersReason)
{
    // Reader on an inactive controller raises the first message, and activating with neither XML
    // text nor a file name raises the second.
    EXPECT_EQ(errorOf([&] { controller.Reader(); }), "No active LanguageController!");
    EXPECT_EQ(errorOf([&] { controller.SetActive(true); }), "Cannot Find File !");
    controller.SetFileName(QStringLiteral("/no/such/TfrmX.Lng"));
    // The test requires a missing file to give some error, but not a fixed wording.
    EXPECT_NE(errorOf([&] { controller.SetActive(true); }), "no error");
    controller.SetXMLText(QStringLiteral("<a><b></a>"));
    // Malformed XML reports the parser's reason, which includes the word offset, and after the
    // failure the controller stays inactive.
    EXPECT_NE(errorOf([&] { controller.SetActive(true); }).find("offset"), std::string::npos);
    EXPECT_FALSE(controller.Active());
}

TEST_F(LanguageControllerTest, FiresItsEventsAroundOpenCloseAndEachLoadedComponent)
{
    QStringList seen;
    for (const char *name : {"BeforeOpen", "AfterOpen", "BeforeClose", "AfterClose"})
        controller.setEventHandler(QString::fromLatin1(name), Event([&seen, name](QObject *, EventArgs &) { seen << QLatin1String(name); }));
    // The load callbacks get the component being loaded as their second argument, with its XML
    // node.
    controller.SetBeforeLoadComponent(
        [&](TComponent *, TComponent *c, pugi::xml_node) { seen << QStringLiteral("before ") + c->Name(); });
    controller.SetAfterLoadComponent(
        [&](TComponent *, TComponent *c, pugi::xml_node) { seen << QStringLiteral("after ") + c->Name(); });
    apply(QStringLiteral("<TfrmLangBase><lblTitle Caption='x'/></TfrmLangBase>"));
    controller.SetLangPackageName(QStringLiteral("TfrmOther"));  // deactivates
    // Expected order: the open events, then before/after for the window and for each child in
    // document order, then the close events caused by the package rename.
    EXPECT_EQ(seen, QStringList({"BeforeOpen", "AfterOpen", "before frmLang", "after frmLang", "before lblTitle",
                                 "after lblTitle", "BeforeClose", "AfterClose"}));
    EXPECT_FALSE(controller.Active());
}

TEST_F(LanguageControllerTest, ActiveIsAppliedOnlyOnceStreamingHasFinished)
{
    controller.SetXMLText(QStringLiteral("<frmLang/>"));
    {
        // While the scope is open the SetActive(true) request is held back, and it takes effect
        // only when the scope ends.
        LoadingScope loading(controller);
        controller.SetActive(true);
        EXPECT_FALSE(controller.Active());
    }
    EXPECT_TRUE(controller.Active());
}

namespace {

class LangDirectoryTest : public InstallationFixture {};

} // namespace

TEST_F(LangDirectoryTest, ChoosesTheLanguageFolderByTheInterfaceCodePage)
{
    // As expected here, 936 selects CHS and 437 selects ENG; 1252 and an empty install path both
    // yield an empty string.
    writeFile(QStringLiteral("MultiLanguage/CHS/TfrmX.Lng"), "<TfrmX><sHello Msg='你好'/></TfrmX>");
    writeFile(QStringLiteral("MultiLanguage/ENG/TfrmX.Lng"), "<TfrmX/>");
    const QString install = path();
    EXPECT_EQ(LangDirectory::forCodePage(install, QStringLiteral("936")), path(QStringLiteral("MultiLanguage/CHS/")));
    EXPECT_EQ(LangDirectory::forCodePage(install, QStringLiteral("437")), path(QStringLiteral("MultiLanguage/ENG/")));
    EXPECT_EQ(LangDirectory::forCodePage(install, QStringLiteral("950")), QString());  // no such folder
    EXPECT_EQ(LangDirectory::forCodePage(install, QStringLiteral("1252")), QString());
    EXPECT_EQ(LangDirectory::forCodePage(QString(), QStringLiteral("936")), QString());

    // GetLangMessage finds the installation through the ClientPath registry value and the code
    // page through UICodePage in the client ini, so both are written before the call.
    useRegistry(regString("ClientPath", install));
    writeFile(QStringLiteral("QuorvelC.ini"), "[CodePage]\r\nUICodePage=936\r\n");
    EXPECT_EQ(TLanguageController::GetLangMessage(dtClient, QStringLiteral("TfrmX"), QStringLiteral("sHello"), "d"),
              QStringLiteral("你好"));
    // Each pair falls back to the default: an unknown ID, an ID written as an attribute path, and
    // a package that has no file.
    const char *defaults[][2] = {{"TfrmX", "sAbsent"}, {"TfrmX", "sHello/@Msg"}, {"TfrmNone", "sHello"}};
    for (const auto &[package, id] : defaults)
        EXPECT_EQ(TLanguageController::GetLangMessage(dtClient, QLatin1String(package), QLatin1String(id),
                                                      QStringLiteral("默认")),
                  QStringLiteral("默认"))
            << package << " " << id;
}

TEST_F(LanguageControllerTest, APackageNameInAGivenDirectoryNamesItsFileThereAndDeactivates)
{
    apply(QStringLiteral("<frmLang/>"));
    // With a directory, FileName becomes directory + name + ".Lng" and the controller is
    // deactivated.
    controller.SetLangPackageNameIn(QStringLiteral("TfrmOther"), QStringLiteral("/lang/CHS/"));
    EXPECT_EQ(controller.FileName(), QStringLiteral("/lang/CHS/TfrmOther.Lng"));
    EXPECT_EQ(controller.LangPackageName(), QStringLiteral("TfrmOther"));
    EXPECT_FALSE(controller.Active());
    // The same name again changes nothing.
    controller.SetLangPackageNameIn(QStringLiteral("TfrmOther"), QStringLiteral("/elsewhere/"));
    // FileName keeps the first directory, so a repeated name is ignored even when the directory
    // differs.
    EXPECT_EQ(controller.FileName(), QStringLiteral("/lang/CHS/TfrmOther.Lng"));
}
