/*
 * TForm joins a top-level QWidget to the TControl component model. build reads the form's
 * resources inside a loading scope and then fires OnCreate. Focus arrivals map to windowed
 * controls and run OnExit on the containers being left, then OnEnter on those being entered; an
 * exit handler that moves the focus elsewhere cancels the move. ShowModal runs a nested QEventLoop
 * that a non-none modal result ends, and Close, closeEvent and hideEvent all feed that result
 * while it runs. Posted closes and frees wait for HostCallScope.
 */
#include "platform/widgets/Form.h"

#include "platform/forms/FormReader.h"
#include "platform/widgets/EventDispatch.h"
#include "platform/widgets/HintPause.h"
#include "platform/widgets/HostCallScope.h"
#include "platform/widgets/KeyDispatch.h"
#include "platform/widgets/LoadingScope.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScopedValueRollback>
#include <QScreen>

namespace ravlinc {

namespace {

// The control and its containers up to, not including, the form; innermost first.
QVector<TControl *> focusChain(TControl *control)
{
    // The walk stops at the first TForm, so the form itself never gets OnEnter or OnExit; a null
    // control gives an empty chain.
    QVector<TControl *> chain;
    for (TControl *c = control; c && !dynamic_cast<TForm *>(c); c = c->Parent())
        chain << c;
    return chain;
}

// Pre-order depth-first: each child comes before its own descendants, in tabChildren order.
void collectTabOrder(const TControl *parent, QVector<TControl *> &list)
{
    for (TControl *child : parent->tabChildren()) {
        list << child;
        collectTabOrder(child, list);
    }
}

// Same walk over controls(), so it reaches every descendant, whether or not it is in the tab
// order.
void collectControls(const TControl *parent, QVector<TControl *> &list)
{
    for (TControl *child : parent->controls()) {
        list << child;
        collectControls(child, list);
    }
}

} // namespace

// The static locals build the ancestor chain once; only the TForm level lists published properties
// and events.
const ClassInfo &TForm::staticClassInfo()
{
    static const ClassInfo scrolling(QStringLiteral("TScrollingWinControl"), &TControl::winControlInfo());
    static const ClassInfo custom(QStringLiteral("TCustomForm"), &scrolling);
    static const ClassInfo info(
        QStringLiteral("TForm"), &custom,
        {prop::member(QStringLiteral("ActiveControl"), PropertyKind::Object, &TForm::ActiveControl,
                      &TForm::SetActiveControl),
         prop::set<TBorderIcon>(QStringLiteral("BorderIcons"), &TForm::BorderIcons, &TForm::SetBorderIcons),
         prop::enumeration<TBorderStyle>(QStringLiteral("BorderStyle"), &TForm::BorderStyle, &TForm::SetBorderStyle),
         prop::string(QStringLiteral("Caption"), &TForm::Caption, &TForm::SetCaption),
         prop::integer(QStringLiteral("ClientHeight"), &TForm::ClientHeight, &TForm::SetClientHeight),
         prop::integer(QStringLiteral("ClientWidth"), &TForm::ClientWidth, &TForm::SetClientWidth),
         TControl::colorProperty(), TControl::fontProperty(),
         prop::boolean(QStringLiteral("KeyPreview"), &TForm::KeyPreview, &TForm::SetKeyPreview),
         prop::integer(QStringLiteral("ModalResult"), &TForm::ModalResult, &TForm::SetModalResult),
         prop::enumeration<TPosition>(QStringLiteral("Position"), &TForm::Position, &TForm::SetPosition),
         prop::boolean(QStringLiteral("Scaled"), &TForm::Scaled, &TForm::SetScaled),
         prop::enumeration<TWindowState>(QStringLiteral("WindowState"), &TForm::WindowState, &TForm::SetWindowState),
         prop::event(QStringLiteral("OnActivate")), prop::event(QStringLiteral("OnClose")),
         prop::event(QStringLiteral("OnCloseQuery")), prop::event(QStringLiteral("OnCreate")),
         prop::event(QStringLiteral("OnDestroy")), prop::event(QStringLiteral("OnHide")),
         prop::event(QStringLiteral("OnResize")), prop::event(QStringLiteral("OnShow"))});
    return info;
}

TForm::TForm(TComponent *owner) : QWidget(nullptr), TControl(owner)
{
    KeyDispatch::install();
    HintPause::install();
    resize(400, 191);
    // Qt must not delete the window on close: it goes only through Release or Free.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

namespace {

// A component and everything it owns raise no more events.
void silence(TComponent &component)
{
    // Clears the handler of each Method-kind property, then recurses into every owned component.
    for (const PropertyInfo *property : component.classInfo().properties())
        if (property->kind == PropertyKind::Method)
            component.setEventHandler(property->name, Event());
    for (TComponent *owned : component.components())
        silence(*owned);
}

} // namespace

TForm::~TForm()
{
    if (!m_destroyed)
        m_destroyed = true;  // freed without Free(): OnDestroy cannot run safely any more
    // The window's own class is gone by now: its components, as they are freed, must not call
    // into it (a page shown because the current one went, the focus moving on).
    for (TComponent *component : components())
        silence(*component);
}

void TForm::build()
{
    {
        // The inner block ends the loading scope before OnCreate fires, so its handlers see the
        // form fully read.
        LoadingScope loading(*this, LoadingScope::Adopt);
        FormReader::readResources(*this);
    }
    fire(u"OnCreate");
}

void TForm::SetBorderStyle(int style)
{
    m_borderStyle = style;
    applyWindowFlags();
}

void TForm::SetBorderIcons(int icons)
{
    m_borderIcons = icons;
    applyWindowFlags();
}

void TForm::applyWindowFlags()
{
    // Example: bsSizeable with the default icons (bits 0 to 2) gives a titled window with system
    // menu, close, minimize and maximize hints. bsNone gives a frameless window and ignores every
    // icon.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (m_borderStyle == bsNone)
        flags = Qt::Window | Qt::FramelessWindowHint;
    else if (m_borderStyle == bsToolWindow || m_borderStyle == bsSizeToolWin)
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (m_borderStyle == bsDialog || m_borderStyle == bsSingle)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    // biSystemMenu maps to two hints, so the close button follows the system menu bit.
    const std::pair<int, Qt::WindowType> icons[] = {
        {biSystemMenu, Qt::WindowSystemMenuHint}, {biSystemMenu, Qt::WindowCloseButtonHint},
        {biMinimize, Qt::WindowMinimizeButtonHint}, {biMaximize, Qt::WindowMaximizeButtonHint},
        {biHelp, Qt::WindowContextHelpButtonHint}};
    for (const auto &[icon, hint] : icons)
        if (m_borderStyle != bsNone && (m_borderIcons & (1 << icon)))
            flags |= hint;
    // setWindowFlags hides a visible widget, so it is shown again afterwards.
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (shown)
        show();
}

int TForm::WindowState() const
{
    if (isMinimized())
        return wsMinimized;
    return isMaximized() ? wsMaximized : wsNormal;
}

void TForm::SetWindowState(int state)
{
    // Indexed by state, relying on wsNormal, wsMinimized and wsMaximized being 0, 1 and 2; any
    // other value is ignored.
    const Qt::WindowStates states[] = {Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowMaximized};
    if (state >= wsNormal && state <= wsMaximized)
        setWindowState(states[state]);
}

void TForm::setActive(TControl *control)
{
    m_active = control;
    // Registering for free notification lets Notification clear m_active when the control goes.
    if (control)
        control->FreeNotification(this);
}

void TForm::SetActiveControl(TControl *control)
{
    // A control on another form or a non-windowed control is ignored. A visible form that cannot
    // focus the control changes nothing; a hidden form records it for showEvent.
    if (control && (control->ParentForm() != this || !control->IsWindowed()))
        return;
    if (control && isVisible() && control->CanFocus())
        control->SetFocus();
    else if (!isVisible())
        setActive(control);
}

TControl *TForm::FindNextControl(TControl *current, bool forward, bool checkTabStop) const
{
    QVector<TControl *> list;
    collectTabOrder(this, list);
    if (list.isEmpty())
        return nullptr;
    const int n = int(list.size());
    // Example with [A, B, C]: forward from B gives C. An absent current starts at n-1 going
    // forward, so step 1 yields index 0, the first control; backward it starts at 0, and ((-1 % 3)
    // + 3) % 3 yields 2, the last.
    int start = int(list.indexOf(current));
    if (start < 0)
        start = forward ? n - 1 : 0;
    for (int step = 1; step <= n; ++step) {
        TControl *candidate = list[((start + (forward ? step : -step)) % n + n) % n];
        // current itself is never returned; nullptr comes back when no other control qualifies.
        if (candidate != current && candidate->CanFocus() && (!checkTabStop || candidate->TabStop()))
            return candidate;
    }
    return nullptr;
}

void TForm::SelectNext(TControl *current, bool forward, bool checkTabStop)
{
    if (TControl *next = FindNextControl(current, forward, checkTabStop))
        next->SetFocus();
}

bool TForm::focusNextPrevChild(bool next)
{
    SelectNext(m_active, next, true);
    // Returning true keeps Qt's own tab chain out even when no next control was found.
    return true;
}

void TForm::focusArrived(QWidget *widget)
{
    TControl *next = TControl::of(widget);
    // Focus on a non-windowed control counts as focus on its nearest windowed container.
    while (next && !next->IsWindowed())
        next = next->Parent();
    if (!next || next == this)
        return;
    // During a move, an arrival only records where the focus went; moveFocus decides what happens.
    if (m_changingFocus) {
        m_redirected = next;
        return;
    }
    if (next != m_active)
        moveFocus(m_active, next);
}

void TForm::moveFocus(TControl *previous, TControl *next)
{
    // The new control is active before any handler runs, so OnExit and OnEnter see it as
    // ActiveControl.
    setActive(next);
    TControl *redirected = nullptr;
    {
        // The rollback clears m_changingFocus on every way out, including the early return.
        QScopedValueRollback busy(m_changingFocus, true);
        m_redirected = nullptr;
        if (!runExits(previous, next)) {
            // An exit handler moved the focus (back): the move is cancelled.
            TControl *target = m_redirected;
            setActive(target);
            // When the exit handler moved the focus back to previous, no OnEnter runs.
            if (target != previous)
                runEnters(previous, target);
            return;
        }
        runEnters(previous, next);
        // A focus move made by an OnEnter handler becomes another move after this scope has ended.
        redirected = std::exchange(m_redirected, nullptr);
    }
    if (redirected && redirected != m_active)
        moveFocus(m_active, redirected);
}

bool TForm::runExits(TControl *previous, TControl *next)
{
    // Example: leaving Edit1 in GroupBox1 for Edit2 in GroupBox1 fires OnExit only on Edit1, since
    // GroupBox1 is shared.
    const QVector<TControl *> staying = focusChain(next);
    for (TControl *c : focusChain(previous)) {
        if (staying.contains(c))
            break;
        c->fire(u"OnExit");
        // An arrival at next itself is not a redirection and is cleared before the next exit.
        if (m_redirected && m_redirected != next)
            return false;
        m_redirected = nullptr;
    }
    return true;
}

void TForm::runEnters(TControl *previous, TControl *next)
{
    const QVector<TControl *> leaving = focusChain(previous);
    QVector<TControl *> entering;
    for (TControl *c : focusChain(next)) {
        if (leaving.contains(c))
            break;
        // Prepending makes the outermost container fire first, e.g. Panel2 then Edit3.
        entering.prepend(c);
    }
    for (TControl *c : entering)
        c->fire(u"OnEnter");
}

bool TForm::handleDialogKey(int virtualKey, TControl *focused)
{
    // A control that takes the key itself keeps it: false lets the key go on to it.
    if (focused && focused->TakesKey(virtualKey))
        return false;
    // The focused control gets the first chance, flagged true; then every other control in tree
    // order, flagged false.
    if (focused && focused != this && focused->DialogKey(virtualKey, true))
        return true;
    QVector<TControl *> all;
    collectControls(this, all);
    for (TControl *c : all)
        if (c != focused && c->DialogKey(virtualKey, false))
            return true;
    return false;
}

void TForm::SetModalResult(int result)
{
    m_modalResult = result;
    // Only a real result ends the loop; ShowModal then asks OnClose whether to stop.
    if (m_modalLoop && result != mrNone)
        m_modalLoop->exit();
}

int TForm::ShowModal()
{
    // A second call while a modal run is active returns mrNone at once.
    if (m_modalLoop)
        return mrNone;
    m_modalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    m_modalLoop = &loop;
    Show();
    for (;;) {
        // A result set before the loop starts, for example during OnShow, skips exec.
        if (m_modalResult == mrNone)
            loop.exec();
        if (closeAction() != caNone)
            break;
        // With caNone the window stays and the loop runs again for a new result.
        m_modalResult = mrNone;
    }
    // Cleared before hiding, so hideEvent does not replace the result with mrCancel.
    m_modalLoop = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    return m_modalResult;
}

void TForm::Show()
{
    show();
    BringToFront();
}

int TForm::closeAction()
{
    EventArgs args;
    // caHide unless an OnClose handler changes the action.
    args.action = caHide;
    fire(u"OnClose", args);
    return args.action;
}

void TForm::Close()
{
    // In a modal run Close only sets mrCancel; ShowModal then fires OnClose.
    if (m_modalLoop) {
        SetModalResult(mrCancel);
        return;
    }
    EventArgs query;
    fire(u"OnCloseQuery", query);
    if (!query.allow)
        return;
    switch (closeAction()) {
    case caHide:
        hide();
        break;
    case caMinimize:
        showMinimized();
        break;
    case caFree:
        hide();
        // The free is posted, so it waits until no host call is running.
        Release();
        break;
    default:
        break;
    }
}

void TForm::PostClose()
{
    HostCallScope::post(this, [this] { Close(); });
}

void TForm::Release()
{
    HostCallScope::post(this, [this] { Free(); });
}

void TForm::BringToFront()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void TForm::setMessageHandler(int msg, MessageHandler handler)
{
    // Inserting replaces any earlier handler for the same message.
    m_messageHandlers.insert(msg, std::move(handler));
}

void TForm::BeforeDestruction()
{
    // The exchange makes OnDestroy fire at most once; the destructor then finds m_destroyed set.
    if (std::exchange(m_destroyed, true))
        return;
    fire(u"OnDestroy");
}

void TForm::Notification(TComponent *removed)
{
    // Both are raw pointers and must not outlive the controls they name.
    if (removed == m_active)
        m_active = nullptr;
    if (removed == m_redirected)
        m_redirected = nullptr;
}

bool TForm::event(QEvent *event)
{
    // Window messages are always consumed, with or without a handler, and never reach
    // QWidget::event.
    if (event->type() == WindowMessageEvent::eventType()) {
        WindowMessage &message = static_cast<WindowMessageEvent *>(event)->message();
        const auto handler = m_messageHandlers.constFind(message.msg);
        if (handler != m_messageHandlers.constEnd())
            EventDispatch::run([&] { (*handler)(message); });
        return true;
    }
    if (event->type() == QEvent::Resize)
        fire(u"OnResize");
    if (event->type() == QEvent::WindowActivate)
        fire(u"OnActivate");
    return QWidget::event(event);
}

void TForm::placeOnScreen()
{
    // Placement runs once per form; poDesigned keeps the position as it is.
    if (m_placed || m_position == poDesigned)
        return;
    m_placed = true;
    // Example: an available area of 1920x1040 at the origin has center (959, 519); a 400x191 form
    // moves to (759, 424).
    QRect area = screen() ? screen()->availableGeometry() : QRect();
    if (m_position == poOwnerFormCenter || m_position == poMainFormCenter)
        if (auto *owner = dynamic_cast<TControl *>(Owner()))
            area = owner->widget()->window()->frameGeometry();
    if (!area.isEmpty())
        move(area.center() - QPoint(width() / 2, height() / 2));
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows, such as a restore by the window system, skip placement, OnShow and
    // focusing.
    if (event->spontaneous())
        return;
    placeOnScreen();
    fire(u"OnShow");
    // A control that OnShow focused before the window was active keeps the focus.
    TControl *chosen = focusWidget() ? TControl::of(focusWidget()) : nullptr;
    // Priority: the recorded active control, then what OnShow focused, then the first control in
    // tab order.
    TControl *first = m_active ? m_active : chosen && chosen != this ? chosen : FindNextControl(nullptr);
    if (first && first->CanFocus())
        first->SetFocus();
}

void TForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    // Hiding a modal form that has no result yet ends its loop with mrCancel.
    if (m_modalLoop && m_modalResult == mrNone)
        SetModalResult(mrCancel);
    fire(u"OnHide");
}

void TForm::closeEvent(QCloseEvent *event)
{
    // The window system's close goes through Close, so OnCloseQuery and the close action decide.
    event->ignore();
    Close();
}

} // namespace ravlinc
