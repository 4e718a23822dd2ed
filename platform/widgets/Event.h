#pragma once
// An event handler value: a callable with an identity, so that "is it assigned",
// "is it the same handler" and "displace it and put it back" behave as the windows expect.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace ravlinc {

// The "var" parameters of the events: a handler reads and may change them.
struct EventArgs {
    int key = 0;        // virtual key code (OnKeyDown/OnKeyUp)
    int shift = 0;      // ShiftState bits
    QChar keyChar;      // OnKeyPress; set to '\0' to consume
    bool allow = true;  // OnChanging, OnCloseQuery
    int action = 0;     // OnClose: TCloseAction
    int index = -1;     // item and column events
    int col = -1;       // OnSelectCell
    int row = -1;
    QString text;       // OnEdited
};

class Event {
public:
    using Handler = std::function<void(QObject *sender, EventArgs &args)>;

    Event() = default;
    // A handler of its own: equal only to copies of itself.
    explicit Event(Handler handler);
    // A handler bound to a published method: equal to any binding of the same method on the same object.
    static Event method(const void *data, const QString &code, Handler handler);

    bool assigned() const { return static_cast<bool>(m_handler); }
    explicit operator bool() const { return assigned(); }
    bool operator==(const Event &other) const;

    const void *data() const { return m_data; }
    QString code() const { return m_code; }

    // Runs the handler; an unassigned event does nothing. Exceptions pass through.
    void operator()(QObject *sender, EventArgs &args) const;
    void operator()(QObject *sender) const;

private:
    std::shared_ptr<const Handler> m_handler;
    const void *m_data = nullptr;
    QString m_code;
};

} // namespace ravlinc

Q_DECLARE_METATYPE(ravlinc::Event)
