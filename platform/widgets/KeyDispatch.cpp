/*
 * Turns Qt key events into the forms' OnKeyDown, OnKeyPress and OnKeyUp events through one event
 * filter on the application. For each press, key down runs first; if no handler consumed it, the
 * character runs next. A character changed by a handler is sent again as a new event. Enter and
 * Escape that are still unconsumed go to the form's dialog handling. Handlers consume a key by
 * zeroing key or clearing keyChar. m_resending lets the replacement event pass the filter
 * untouched.
 */
#include "platform/widgets/KeyDispatch.h"

#include "platform/widgets/Form.h"
#include "platform/widgets/VirtualKeys.h"

#include <QApplication>
#include <QKeyEvent>

namespace ravlinc {

namespace {

// The character a key press delivers to OnKeyPress, or none.
QChar keyCharOf(const QKeyEvent &event)
{
    // Enter, Escape and Backspace give the control characters 13, 27 and 8 whatever the event's
    // text. Tab gives none, so it never reaches OnKeyPress.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(13);
    case Qt::Key_Escape:
        return QChar(27);
    case Qt::Key_Backspace:
        return QChar(8);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return {};
    default:
        // A key without text gives none.
        return event.text().isEmpty() ? QChar() : event.text().at(0);
    }
}

// Runs an event on the form first (when it previews keys) and then on the control.
bool firePreviewed(TForm &form, TControl *control, QStringView name, EventArgs &args, bool (*consumed)(const EventArgs &))
{
    // When the control is the form itself, the preview run is skipped, so the form does not see
    // the event twice.
    if (form.KeyPreview() && control != &form) {
        form.fire(name, args);
        if (consumed(args))
            return true;
    }
    // control is null when the receiver is not a TControl; then only the form's preview runs.
    if (control)
        control->fire(name, args);
    return consumed(args);
}

// A handler consumes a key by setting it to 0.
bool keyConsumed(const EventArgs &args) { return args.key == 0; }
// A handler consumes a character by clearing it.
bool charConsumed(const EventArgs &args) { return args.keyChar.isNull(); }

} // namespace

void KeyDispatch::install()
{
    // The static pointer makes later calls do nothing. With no application yet nothing is stored,
    // so a later call can still install the hooks.
    static KeyDispatch *hooks = nullptr;
    if (hooks || !qApp)
        return;
    hooks = new KeyDispatch;
    // Parented to the application, so it is deleted with it.
    hooks->setParent(qApp);
    qApp->installEventFilter(hooks);
    // Only focus moves into a widget whose window is a TForm are reported.
    connect(qApp, &QApplication::focusChanged, hooks, [](QWidget *, QWidget *now) {
        if (auto *form = now ? dynamic_cast<TForm *>(now->window()) : nullptr)
            form->focusArrived(now);
    });
}

bool KeyDispatch::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::KeyPress;
    // Only key presses and releases at widgets are handled. The resent event passes, so the
    // widget's own handling gets it.
    if ((!press && event->type() != QEvent::KeyRelease) || m_resending || !watched->isWidgetType())
        return false;
    auto *receiver = static_cast<QWidget *>(watched);
    QWidget *focus = QApplication::focusWidget();
    // Keys that Qt passes on to parents were already dispatched at the focus widget.
    if (focus ? receiver != focus : !receiver->isWindow())
        return false;
    auto *form = dynamic_cast<TForm *>(receiver->window());
    if (!form)
        return false;
    auto &keyEvent = static_cast<QKeyEvent &>(*event);
    // Returning true swallows the event, so the widget never sees it.
    return press ? keyPressed(receiver, *form, keyEvent) : keyReleased(*form, TControl::of(receiver), keyEvent);
}

bool KeyDispatch::keyPressed(QWidget *receiver, TForm &form, QKeyEvent &event)
{
    TControl *control = TControl::of(receiver);
    EventArgs down;
    down.key = virtualKey(event.key());
    down.shift = shiftState(event.modifiers());
    // A key with no virtual-key code (0) skips OnKeyDown but may still give a character.
    if (down.key && firePreviewed(form, control, u"OnKeyDown", down, keyConsumed))
        return true;
    const QChar original = keyCharOf(event);
    if (!original.isNull()) {
        EventArgs press;
        press.keyChar = original;
        if (firePreviewed(form, control, u"OnKeyPress", press, charConsumed))
            return true;
        // A handler replaced the character, so the original event is swallowed and one carrying
        // the new character is sent instead.
        if (press.keyChar != original)
            return resend(receiver, event, press.keyChar);
    }
    // Enter and Escape not consumed above go to the form for its default and cancel buttons, and
    // its answer decides whether the key is swallowed.
    if (down.key == VK_RETURN || down.key == VK_ESCAPE)
        return form.handleDialogKey(down.key, control);
    return false;
}

bool KeyDispatch::keyReleased(TForm &form, TControl *control, QKeyEvent &event)
{
    EventArgs up;
    up.key = virtualKey(event.key());
    up.shift = shiftState(event.modifiers());
    return up.key && firePreviewed(form, control, u"OnKeyUp", up, keyConsumed);
}

bool KeyDispatch::resend(QWidget *receiver, const QKeyEvent &event, QChar keyChar)
{
    m_resending = true;
    // Letters and digits take their upper case as the key code, so 'a' becomes Qt::Key_A, whose
    // value is that of 'A'. Other characters get Key_unknown, except 13, which becomes Key_Return.
    const int key = keyChar.isLetterOrNumber() ? int(keyChar.toUpper().unicode()) : int(Qt::Key_unknown);
    QKeyEvent replaced(QEvent::KeyPress, keyChar == QChar(13) ? int(Qt::Key_Return) : key, event.modifiers(),
                       QString(keyChar));
    // sendEvent is synchronous, so m_resending is cleared only after the widget has handled the
    // replacement.
    QApplication::sendEvent(receiver, &replaced);
    m_resending = false;
    return true;
}

} // namespace ravlinc
