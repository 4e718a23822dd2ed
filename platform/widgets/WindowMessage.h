#pragma once
// Window messages as custom events: sent (handled at once) or posted (handled from the event loop).

#include <QEvent>
#include <QPointer>

namespace ravlinc {

constexpr int WM_USER = 0x0400;
constexpr int WM_LOOKUP_REQUEST = WM_USER + 10;   // 1034: a control asks its window for a lookup
constexpr int WM_LOOKUP_REQUEST2 = WM_USER + 11;  // 1035: the second lookup request

struct WindowMessage {
    int msg = 0;
    qintptr wParam = 0;
    qintptr lParam = 0;
    QPointer<QObject> control;  // the control a message names in its second parameter
    qintptr result = 0;
};

class WindowMessageEvent : public QEvent {
public:
    static QEvent::Type eventType();
    explicit WindowMessageEvent(WindowMessage message) : QEvent(eventType()), m_message(std::move(message)) {}
    WindowMessage &message() { return m_message; }

private:
    WindowMessage m_message;
};

// Handled before it returns; the answer is the handler's result.
qintptr SendMessage(QObject *target, int msg, qintptr wParam = 0, QObject *control = nullptr, qintptr lParam = 0);
// Handled later, from the event loop.
void PostMessage(QObject *target, int msg, qintptr wParam = 0, QObject *control = nullptr, qintptr lParam = 0);

} // namespace ravlinc
