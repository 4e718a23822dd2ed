/*
 * Wraps a message in a WindowMessageEvent: SendMessage delivers it at once and returns the result
 * the handler stored, while PostMessage queues a heap event for the event loop. Both ignore a null
 * target.
 */
#include "platform/widgets/WindowMessage.h"

#include <QCoreApplication>

namespace ravlinc {

QEvent::Type WindowMessageEvent::eventType()
{
    // Registered once, on first call, so every message event shares one type.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

qintptr SendMessage(QObject *target, int msg, qintptr wParam, QObject *control, qintptr lParam)
{
    if (!target)
        return 0;
    WindowMessageEvent event({msg, wParam, lParam, control, 0});
    QCoreApplication::sendEvent(target, &event);
    // Zero unless the handler stored a result.
    return event.message().result;
}

void PostMessage(QObject *target, int msg, qintptr wParam, QObject *control, qintptr lParam)
{
    if (target)
        QCoreApplication::postEvent(target, new WindowMessageEvent({msg, wParam, lParam, control, 0}));
}

} // namespace ravlinc
