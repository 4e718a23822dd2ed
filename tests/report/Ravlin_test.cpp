// The acceptance report window in this process on a demo installation of its own (the demo host
// services and the application server in-process), driven by real key events; its message
// dialogs are recorded and answered with their default button.

#include "report/Ravlin.h"

#include "controls/ExtPageControl.h"
#include "controls/SelectPanel.h"
#include "host/DemoInstallation.h"
#include "platform/data/TSocketConnection.h"
#include "platform/forms/FormReader.h"
#include "platform/system/ClassRegistry.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TabSheet.h"
#include "platform/widgets/MaskEdit.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace ravlinc {
// Variants in failure messages as their readable text.
void PrintTo(const Variant &value, std::ostream *out)
{
    *out << value.debugText().toStdString();
}
} // namespace ravlinc

namespace ravlinc::test {
namespace {

// Each test runs against a fresh window: SetUp prepares and activates a demo installation in a
// temporary home and installs a dialog presenter that stores each dialog's text in shown and
// answers with the default button. It then creates, configures, opens and shows the window and
// waits until it is active. Tests type through QTest key events, call BuildJob, read the collected
// condition values through conditionValue, and check shown to see which dialogs appeared. TearDown
// destroys the window while the recording presenter is still installed, and only then restores the
// saved one.
class RavlinWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The installation lives in this fixture's own temporary directory, so tests do not share
        // files; a failed prepare stops the test and prints the reported error.
        const host::DemoInstallation installation(m_home.path(), QStringLiteral(RAVLINC_BINARY_DIR));
        QStringList notes;
        QString error;
        ASSERT_TRUE(installation.prepare(&notes, &error)) << error.toStdString();
        installation.activate();
        // Installed before the window is created, so dialogs raised while it opens are recorded
        // too; the lambda captures this, so it must not outlive the fixture.
        m_savedPresenter = TMessageDialog::setPresenter([this](const TMessageDialog &dialog) {
            shown << dialog.text();
            return TMessageDialog::modalResultOf(dialog.defaultButton());
        });
        window.reset(TForm::create<TfrmRavlin>(nullptr));
        // Module path and host services are set before OpenWindow, whose success is asserted.
        window->SetModuleName(QStringLiteral(RAVLINC_BINARY_DIR "/editions/9.0/RAVLINC.so"));
        window->SetHostServices(Variant(CreateOleObject(QStringLiteral("VantorWorkCenter.Manager"))));
        ASSERT_TRUE(window->OpenWindow(Variant::list({"DS", "DEMO", "DEMO", 0, "extra"})));
        window->Show();
        // Key events go to the focused widget, so the test waits until the window is really active
        // before any typing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        // The window goes first, while the presenter that records into this fixture is still
        // installed.
        window.reset();
        TMessageDialog::setPresenter(m_savedPresenter);
    }

    // The print date on its page, focused, with the text typed as a user types it.
    TMaskEdit *typePrintDate(const char *typed)
    {
        TMaskEdit *edit = window->edPrintDate();
        // The print date edit sits on the last page of pgOption, so that page is made current
        // before the edit takes focus.
        window->pgOption()->SetActivePageIndex(window->pgOption()->PageCount() - 1);
        edit->setFocus(Qt::MouseFocusReason);
        typeFromStart(edit, typed);
        return edit;
    }

    // Typed as a user does after clicking at the start of the edit.
    static void typeFromStart(QWidget *edit, const char *typed)
    {
        // Home puts the caret at the first mask position so the digits fill the mask from its
        // start; typing 2026 leaves 2026/  /  .
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClicks(edit, QLatin1String(typed));
    }

    // Element 2 of the job record holds the condition values; the tests read 2 for the sp02 range,
    // 3 for the status and 4 for the print date.
    const Variant &conditionValue(int index) const { return window->Job.JobRecord.at(2).at(index); }

    std::unique_ptr<TfrmRavlin> window;
    QStringList shown;

private:
    QTemporaryDir m_home;
    TMessageDialog::Presenter m_savedPresenter;
};

TEST_F(RavlinWindow, OpensWithItsOwnSettings)
{
    EXPECT_EQ(window->Version(), "880730-0.00.01");
    EXPECT_EQ(window->ProgramCode(), "RAVLIN");
    EXPECT_EQ(window->Env.ServerClassName, "RAVLINS.Class1");
    EXPECT_EQ(window->Job.ConditionCount, 4);
    EXPECT_EQ(window->Host.ServiceFlags, 4);
    EXPECT_TRUE(window->Fields.DateFields.startsWith(QLatin1String("sp02,")));
    EXPECT_EQ(window->MainMidas()->ServerName(), "ReportCounterS.dmReportCounter");
    EXPECT_EQ(window->sp01()->edBegin()->MaxLength(), 10);
    EXPECT_EQ(window->sp01()->edFinal()->MaxLength(), 10);
    EXPECT_EQ(window->sp02()->ValueType(), vt_Date);
    EXPECT_EQ(window->sp02()->edBegin()->EditMaskText(), window->sp02()->EditMask());
    EXPECT_TRUE(window->Fields.PageEndControls.contains(window->sp02()));
    EXPECT_TRUE(window->Fields.PageEndControls.contains(window->cbo03()));
    // Opening the window must not raise any dialog.
    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
}

TEST_F(RavlinWindow, FreshWindowCarriesReviewedStatus)
{
    ASSERT_TRUE(window->BuildJob());
    // The third condition of an untouched window is a pair of 1 and its text.
    EXPECT_EQ(conditionValue(3), Variant::list({1, QStringLiteral("已审核")}));
}

TEST_F(RavlinWindow, PartlyTypedPrintDateIsEmptyWhenTheJobIsBuiltWithoutLeavingIt)
{
    TMaskEdit *edit = typePrintDate("2026");
    ASSERT_EQ(edit->Text(), "2026/  /  ");
    // BuildJob runs while the edit still has focus, so no exit check happens: the incomplete date
    // is collected as an empty text and no dialog appears.
    ASSERT_TRUE(window->BuildJob());
    EXPECT_EQ(conditionValue(4), Variant(QString()));
    EXPECT_EQ(window->ActiveControl(), edit);
    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
}

TEST_F(RavlinWindow, LeavingThePrintDateWithAnImpossibleDateKeepsTheFocusThere)
{
    TMaskEdit *edit = typePrintDate("20260230");
    // Tab leaves the edit and triggers its date check; 30 February 2026 does not exist, so exactly
    // one dialog is recorded and the focus is put back.
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("日期或年月格式不正确"))) << shown.first().toStdString();
    EXPECT_EQ(window->ActiveControl(), edit);
    // The refused date is also logged under its message code, and the typed text is kept rather
    // than cleared.
    EXPECT_TRUE(window->Log.Messages.codes().contains(QLatin1String("E;000005")));
    EXPECT_EQ(edit->Text(), "2026/02/30");
}

TEST_F(RavlinWindow, CompleteRangeTypedBackwardsIsCollectedInOrder)
{
    // The begin edit gets the later date and the final edit the earlier one.
    typeFromStart(window->sp02()->edBegin(), "20261231");
    typeFromStart(window->sp02()->edFinal(), "20260105");
    ASSERT_TRUE(window->BuildJob());
    // The range is collected as a marker character followed by the earlier and then the later
    // date, so 31 December and 5 January come out as 20260105 then 20261231.
    EXPECT_EQ(conditionValue(2), Variant::list({QStringLiteral("\u0004"), QStringLiteral("20260105"),
                                               QStringLiteral("20261231")}));
}

// The traditional-Chinese edition's module reads its own resource of this window.
TEST(RavlinResource, TraditionalEditionHasItsOwnWordingAndSizes)
{
    // The variant is set only around create, so that only this window reads the 7.2 resource; it
    // is cleared straight after so later tests get the default one.
    FormReader::setVariant(QStringLiteral("7.2"));
    const std::unique_ptr<TfrmRavlin> window(TForm::create<TfrmRavlin>(nullptr));
    FormReader::setVariant(QString());
    EXPECT_EQ(window->ClientWidth(), 527);
    EXPECT_EQ(window->ClientHeight(), 384);
    EXPECT_EQ(window->sp01()->Caption(), "選擇加工廠商");
    EXPECT_EQ(window->sp01()->size(), QSize(200, 110));
    EXPECT_EQ(window->sp02()->size(), QSize(200, 110));
    EXPECT_EQ(window->lbl03()->Caption(), "選擇確認狀態");
    EXPECT_EQ(window->component<TTabSheet>(u"TabSheet1")->Caption(), "進階選項");
    EXPECT_EQ(window->cbo03()->Items()->list(), QStringList({"已確認", "未確認", "作廢", "全部"}));
}

} // namespace
} // namespace ravlinc::test
