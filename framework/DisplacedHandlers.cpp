/*
 * Stores kept handlers in insertion order under a "control.event" key and finds them by a linear,
 * case-insensitive scan.
 */
#include "framework/DisplacedHandlers.h"

namespace ravlinc {

QString DisplacedHandlers::keyOf(const QString &control, const QString &event)
{
    return control + u'.' + event;
}

void DisplacedHandlers::keep(const QString &control, const QString &event, const Event &handler)
{
    if (handler.assigned())
        m_entries.push_back({keyOf(control, event), handler});
}

bool DisplacedHandlers::contains(const QString &control, const QString &event) const
{
    return find(control, event).assigned();
}

Event DisplacedHandlers::find(const QString &control, const QString &event) const
{
    const QString key = keyOf(control, event);
    // The first match is returned, so a later keep for the same key never shadows an earlier
    // handler.
    for (const Entry &entry : m_entries)
        if (entry.key.compare(key, Qt::CaseInsensitive) == 0)
            return entry.handler;
    return {};
}

} // namespace ravlinc
