// Enter and exit as the windows expect them: order, the active control during exit, containers,
// cancelled moves, tab order and the keys the window sees first.
#include "ShownForm.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/GroupBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LoadingScope.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/VirtualKeys.h"

namespace ravlinc::test {
namespace {

// edA, a group holding edC and edD, and a button sit on the form in that creation order; every one
// except the label logs OnEnter and OnExit.
class FocusTest : public ShownForm {
protected:
    void SetUp() override
    {
        ShownForm::SetUp();
        edA = add<TEdit>("edA");
        group = add<TGroupBox>("grpB");
        edC = add<TEdit>("edC", group);
        edD = add<TEdit>("edD", group);
        btnOk = add<TButton>("btnOk");
        lbl = add<TLabel>("lblInfo");
        edA->SetBounds(8, 8, 100, 21);
        group->SetBounds(8, 40, 200, 100);
        edC->SetBounds(8, 20, 100, 21);
        edD->SetBounds(8, 50, 100, 21);
        btnOk->SetBounds(8, 150, 75, 25);
        for (TControl *c : {static_cast<TControl *>(edA), static_cast<TControl *>(group),
                            static_cast<TControl *>(edC), static_cast<TControl *>(edD),
                            static_cast<TControl *>(btnOk)})
            logEnterExit(c);
    }

    void logEnterExit(TControl *c)
    {
        for (const char *name : {"OnEnter", "OnExit"})
            c->setEventHandler(QString::fromLatin1(name), Event([this, c, name](QObject *, EventArgs &) {
                                   // Each entry records which control the form already reports as
                                   // active when the event runs, e.g. "edA.OnExit active=edC".
                                   log << QStringLiteral("%1.%2 active=%3")
                                              .arg(c->Name(), QLatin1String(name),
                                                   form->ActiveControl() ? form->ActiveControl()->Name() : QString());
                               }));
    }

    // The log is cleared after focusing, so the events of that first focus stay out of the
    // expectations.
    void focusAndClearLog(TControl *c)
    {
        c->SetFocus();
        log.clear();
    }

    TEdit *edA, *edC, *edD;
    TGroupBox *group;
    TButton *btnOk;
    TLabel *lbl;
    QStringList log;
};

TEST_F(FocusTest, ExitRunsWhileTheNewControlIsAlreadyActive)
{
    show();
    focusAndClearLog(edA);
    QTest::keyClick(edA, Qt::Key_Tab);
    // Tab from edA lands on the group's first edit, and ActiveControl is already edC while edA's
    // OnExit runs; the group's OnEnter comes before its child's.
    EXPECT_EQ(log, QStringList({"edA.OnExit active=edC", "grpB.OnEnter active=edC", "edC.OnEnter active=edC"}));
    EXPECT_EQ(form->ActiveControl(), edC);
}

TEST_F(FocusTest, ContainerSeesEnterAndExitOnlyForItsWholeSubtree)
{
    show();
    focusAndClearLog(edC);
    edD->SetFocus();
    // Moving within the group raises nothing on the group itself.
    EXPECT_EQ(log, QStringList({"edC.OnExit active=edD", "edD.OnEnter active=edD"}));
    log.clear();
    btnOk->SetFocus();
    // Leaving the group runs the child's exit, then the group's exit, then the new control's
    // enter.
    EXPECT_EQ(log, QStringList({"edD.OnExit active=btnOk", "grpB.OnExit active=btnOk", "btnOk.OnEnter active=btnOk"}));
}

TEST_F(FocusTest, ExitThatKeepsTheFocusCancelsTheClickThatCausedIt)
{
    int clicks = 0;
    btnOk->setEventHandler(u"OnClick", Event([&](QObject *, EventArgs &) { ++clicks; }));
    // Putting the focus back during OnExit cancels the move and the click that started it.
    edA->setEventHandler(u"OnExit", Event([this](QObject *, EventArgs &) { edA->SetFocus(); }));
    show();
    edA->SetFocus();
    QTest::mouseClick(btnOk, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(form->ActiveControl(), edA);
    EXPECT_TRUE(edA->hasFocus());
}

TEST_F(FocusTest, ClickOnAnotherControlClicksWhenNothingIntervenes)
{
    int clicks = 0;
    btnOk->setEventHandler(u"OnClick", Event([&](QObject *, EventArgs &) { ++clicks; }));
    show();
    edA->SetFocus();
    QTest::mouseClick(btnOk, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form->ActiveControl(), btnOk);
}

TEST_F(FocusTest, LabelsNeverTakeTheFocusAndPanelsOnlyFromCode)
{
    show();
    edA->SetFocus();
    lbl->SetFocus();
    EXPECT_EQ(form->ActiveControl(), edA);
    QTest::mouseClick(lbl, Qt::LeftButton);
    // Neither SetFocus nor a click can activate a label.
    EXPECT_EQ(form->ActiveControl(), edA);
    auto *panel = add<TPanel>("pnlCondition");
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_EQ(form->ActiveControl(), edA);
    // A panel ignores clicks but takes the focus from code.
    panel->SetFocus();
    EXPECT_EQ(form->ActiveControl(), panel);
}

TEST_F(FocusTest, NextControlIsTheDepthFirstWalkOfTabOrder)
{
    // Order 0 within the group moves edD ahead of edC, which becomes 1.
    edD->SetTabOrder(0);
    btnOk->SetTabStop(false);
    EXPECT_EQ(edC->TabOrder(), 1);
    show();
    QStringList walk;
    TControl *c = edA;
    for (int i = 0; i < 4; ++i) {
        walk << c->Name();
        c = form->FindNextControl(c);
    }
    // The group is entered depth-first, the button is skipped as no tab stop, and the walk wraps
    // back to edA.
    EXPECT_EQ(walk, QStringList({"edA", "edD", "edC", "edA"}));
    // Going backward from edA reaches the walk's last stop, edC.
    EXPECT_EQ(form->FindNextControl(edA, false), edC);
}

TEST_F(FocusTest, TabOrdersReadBeforeTheirSiblingsExistKeepTheirPlace)
{
    TEdit *edits[3];
    {
        LoadingScope loading(*form);
        auto *panel = add<TPanel>("pnlLoaded");
        const int orders[] = {2, 0, 1};
        for (int i = 0; i < 3; ++i) {
            edits[i] = add<TEdit>(QStringLiteral("ed%1").arg(i), panel);
            // Orders 2 and 1 refer to siblings not yet added while loading.
            edits[i]->SetTabOrder(orders[i]);
        }
    }
    // After loading ends, each edit holds the order it was given.
    EXPECT_EQ(edits[0]->TabOrder(), 2);
    EXPECT_EQ(edits[1]->TabOrder(), 0);
    EXPECT_EQ(edits[2]->TabOrder(), 1);
}

TEST_F(FocusTest, TabKeyFollowsTabOrderNotCreationOrder)
{
    // Order 2 puts edA last among the form's three tab children.
    edA->SetTabOrder(2);  // after the group and the button
    show();
    btnOk->SetFocus();
    QTest::keyClick(btnOk, Qt::Key_Tab);
    EXPECT_EQ(form->ActiveControl(), edA);
    QTest::keyClick(edA, Qt::Key_Tab);
    // Tab from edA wraps round to the group, entering its first edit.
    EXPECT_EQ(form->ActiveControl(), edC);
}

TEST_F(FocusTest, KeyPreviewLetsTheWindowSeeAndConsumeKeysFirst)
{
    QStringList seen;
    form->SetKeyPreview(true);
    form->setEventHandler(u"OnKeyDown", Event([&](QObject *, EventArgs &a) {
                              seen << QStringLiteral("form down %1").arg(a.key);
                              // Zeroing a.key swallows F2, so the edit never logs it.
                              if (a.key == VK_F2)
                                  a.key = 0;
                          }));
    form->setEventHandler(u"OnKeyPress", Event([&](QObject *, EventArgs &a) {
                              seen << QStringLiteral("form press %1").arg(a.keyChar);
                              // Clearing keyChar stops the 'x' from being typed, though the edit
                              // still sees its key down.
                              if (a.keyChar == QLatin1Char('x'))
                                  a.keyChar = QChar();
                          }));
    edA->setEventHandler(u"OnKeyDown", Event([&](QObject *, EventArgs &a) { seen << QStringLiteral("edit down %1").arg(a.key); }));
    show();
    edA->SetFocus();
    QTest::keyClick(edA, Qt::Key_F2);
    QTest::keyClick(edA, Qt::Key_X);
    QTest::keyClick(edA, Qt::Key_Y);
    EXPECT_EQ(seen, QStringList({"form down 113", "form down 88", "edit down 88", "form press x", "form down 89",
                                 "edit down 89", "form press y"}));
    // Only 'y' reaches the text.
    EXPECT_EQ(edA->Text(), "y");
}

TEST_F(FocusTest, EnterMovesToTheNextControlWhenTheWindowAsks)
{
    form->SetKeyPreview(true);
    form->setEventHandler(u"OnKeyPress", Event([this](QObject *, EventArgs &a) {
                              // Return arrives as character 13; moving on and clearing keyChar
                              // keeps the key from reaching the edit.
                              if (a.keyChar == QChar(13)) {
                                  form->SelectNext(form->ActiveControl());
                                  a.keyChar = QChar();
                              }
                          }));
    show();
    edC->SetFocus();
    QTest::keyClick(edC, Qt::Key_Return);
    EXPECT_EQ(form->ActiveControl(), edD);
}

TEST_F(FocusTest, EnterAndEscapeClickDefaultAndCancelButtons)
{
    auto *btnCancel = add<TButton>("btnCancel");
    btnOk->SetDefault(true);
    btnCancel->SetCancel(true);
    QStringList clicked;
    btnOk->setEventHandler(u"OnClick", Event([&](QObject *, EventArgs &) { clicked << "ok"; }));
    btnCancel->setEventHandler(u"OnClick", Event([&](QObject *, EventArgs &) { clicked << "cancel"; }));
    show();
    edA->SetFocus();
    QTest::keyClick(edA, Qt::Key_Return);
    QTest::keyClick(edA, Qt::Key_Escape);
    btnCancel->SetFocus();
    QTest::keyClick(btnCancel, Qt::Key_Return);
    // Return clicks the default button and Escape the cancel one; Return on the focused cancel
    // button clicks that button, not the default.
    EXPECT_EQ(clicked, QStringList({"ok", "cancel", "cancel"}));
}

TEST_F(FocusTest, ActiveControlIsForgottenWhenItIsDestroyed)
{
    show();
    edA->SetFocus();
    const TControl *gone = edA;
    delete edA;
    // The pointer is only compared, never dereferenced.
    EXPECT_NE(form->ActiveControl(), gone);
}

TEST_F(FocusTest, ExceptionInAHandlerIsReportedNotPropagated)
{
    edA->setEventHandler(u"OnExit", Event([](QObject *, EventArgs &) { throw std::runtime_error("bad date"); }));
    show();
    edA->SetFocus();
    edC->SetFocus();
    // The exception's message is collected in reported, and the focus move still completes to edC.
    EXPECT_EQ(reported, QStringList({"bad date"}));
    EXPECT_EQ(form->ActiveControl(), edC);
}

} // namespace
} // namespace ravlinc::test
