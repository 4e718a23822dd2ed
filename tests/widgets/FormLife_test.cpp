// A window's life: modal showing with a modal result, close actions, posted close requests held
// during a host call, OnDestroy before the members go, window messages.
#include "ShownForm.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/HostCallScope.h"

#include <QTimer>

namespace ravlinc::test {
namespace {

using FormLifeTest = ShownForm;

// The button's ModalResult alone ends ShowModal. By the time OnClick runs, the form's ModalResult
// already reads 1. OnClose then runs with action 1, and the window is hidden once ShowModal
// returns mrOk.
TEST_F(FormLifeTest, ButtonWithModalResultEndsTheModalLoop)
{
    auto *btnOk = add<TButton>("btnOk");
    btnOk->SetModalResult(mrOk);
    QStringList events;
    btnOk->setEventHandler(u"OnClick", Event([&](QObject *, EventArgs &) { events << QString::number(form->ModalResult()); }));
    form->setEventHandler(u"OnClose", Event([&](QObject *, EventArgs &a) { events << QStringLiteral("close %1").arg(a.action); }));
    // A zero-delay timer fires inside ShowModal's nested loop. Waiting until the window is active
    // first lets the synthetic click reach the button.
    QTimer::singleShot(0, btnOk, [this, btnOk] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        QTest::mouseClick(btnOk, Qt::LeftButton);
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(events, QStringList({"1", "close 1"}));
    EXPECT_FALSE(form->isVisible());
}

// The first OnClose sets caNone, so Close leaves the modal loop running. Setting mrAbort later
// ends the loop, and that ending passes through OnClose again, which is why two closes are
// counted.
TEST_F(FormLifeTest, CloseActionNoneKeepsAModalWindowOpen)
{
    int closes = 0;
    form->setEventHandler(u"OnClose", Event([&](QObject *, EventArgs &a) {
                              if (++closes == 1)
                                  a.action = caNone;
                          }));
    // The Close at 0 ms and the SetModalResult at 10 ms both run inside ShowModal's loop, in that
    // order.
    QTimer::singleShot(0, form, [this] { form->Close(); });
    QTimer::singleShot(10, form, [this] { form->SetModalResult(mrAbort); });
    EXPECT_EQ(form->ShowModal(), mrAbort);
    EXPECT_EQ(closes, 2);
}

// While a HostCallScope is alive, a posted close is held back even though events are being
// processed. It is delivered only after the scope ends.
TEST_F(FormLifeTest, PostedCloseWaitsUntilTheHostCallHasReturned)
{
    show();
    int closes = 0;
    form->setEventHandler(u"OnClose", Event([&](QObject *, EventArgs &) { ++closes; }));
    {
        HostCallScope call;
        form->PostClose();
        // Events are pumped here, so an unheld close would already have run before the checks
        // below.
        QTest::qWait(20);  // a nested loop inside the host's call
        EXPECT_EQ(closes, 0);
        EXPECT_TRUE(form->isVisible());
    }
    // Once the scope has been destroyed, the held close arrives on a later pass of the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return closes == 1; }));
    EXPECT_FALSE(form->isVisible());
}

// With caFree, Close does not delete the form at once; deletion comes later. OnDestroy runs while
// the form's owned button still exists.
TEST_F(FormLifeTest, CaFreeRunsOnDestroyAndFreesTheWindowLater)
{
    show();
    form->setEventHandler(u"OnClose", Event([](QObject *, EventArgs &a) { a.action = caFree; }));
    QStringList events;
    auto *btn = add<TButton>("btn");
    // The QPointer clears itself when the button is deleted, so it shows whether the members were
    // already gone when OnDestroy ran.
    QPointer<QObject> member(btn);
    form->setEventHandler(u"OnDestroy", Event([&](QObject *, EventArgs &) {
                              events << (member ? "members alive" : "members gone");
                          }));
    form->Close();
    // The guarded form pointer is still set right after Close, because the freeing is deferred.
    EXPECT_TRUE(form);
    EXPECT_TRUE(QTest::qWaitFor([this] { return form.isNull(); }));
    EXPECT_EQ(events, QStringList({"members alive"}));
}

// SendMessage runs the handler at once and returns m.result, here 7. PostMessage only queues the
// message, so the count stays at 1 until events are processed. The queued copy carries the same
// control.
TEST_F(FormLifeTest, SentMessagesAreHandledAtOncePostedOnesLater)
{
    QVector<QObject *> requests;
    auto *btn = add<TButton>("btn");
    form->setMessageHandler(WM_LOOKUP_REQUEST, [&](WindowMessage &m) {
        requests << m.control.data();
        m.result = 7;
    });
    EXPECT_EQ(SendMessage(form, WM_LOOKUP_REQUEST, 0, btn), 7);
    PostMessage(form, WM_LOOKUP_REQUEST, 0, btn);
    EXPECT_EQ(requests.size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return requests.size() == 2; }));
    EXPECT_EQ(requests[1], btn);
    // No handler is set for message 9999, so sending it returns 0.
    EXPECT_EQ(SendMessage(form, 9999), 0);
}

// OnShow fires when the form is shown and OnHide when it is hidden, in that order.
TEST_F(FormLifeTest, OnShowAndOnHideFollowVisibility)
{
    QStringList events;
    form->setEventHandler(u"OnShow", Event([&](QObject *, EventArgs &) { events << "show"; }));
    form->setEventHandler(u"OnHide", Event([&](QObject *, EventArgs &) { events << "hide"; }));
    show();
    form->Hide();
    EXPECT_EQ(events, QStringList({"show", "hide"}));
}

// BringToFront restores a minimised window to wsNormal, and the window keeps a non-zero handle.
TEST_F(FormLifeTest, MinimisedWindowIsRestoredWhenBroughtToFront)
{
    show();
    form->SetWindowState(wsMinimized);
    form->BringToFront();
    EXPECT_EQ(form->WindowState(), wsNormal);
    EXPECT_NE(form->Handle(), 0);
}

} // namespace
} // namespace ravlinc::test
