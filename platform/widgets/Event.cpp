/*
 * Implements the handler value: its identity is either the shared handler object or a data and
 * code pair, which decides equality.
 */
#include "platform/widgets/Event.h"

namespace ravlinc {

Event::Event(Handler handler)
    : m_handler(handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr)
{
    // The handler's own address serves as data, so every separately made handler has its own
    // data().
    m_data = m_handler.get();
}

Event Event::method(const void *data, const QString &code, Handler handler)
{
    Event event(std::move(handler));
    event.m_data = data;
    event.m_code = code;
    return event;
}

bool Event::operator==(const Event &other) const
{
    if (!assigned() || !other.assigned())
        return assigned() == other.assigned();
    // Once either side has a code, identity is the data plus the case-insensitive code, not the
    // function.
    if (!m_code.isEmpty() || !other.m_code.isEmpty())
        return m_data == other.m_data && m_code.compare(other.m_code, Qt::CaseInsensitive) == 0;
    // Copies share the pointer, so only copies of one handler compare equal.
    return m_handler == other.m_handler;
}

void Event::operator()(QObject *sender, EventArgs &args) const
{
    if (m_handler)
        (*m_handler)(sender, args);
}

void Event::operator()(QObject *sender) const
{
    EventArgs args;
    (*this)(sender, args);
}

} // namespace ravlinc
