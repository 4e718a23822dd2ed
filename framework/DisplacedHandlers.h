#pragma once
// The handlers a window displaced when it hooked its own onto controls by property name
// (a date field's OnEnter/OnExit, a confirming button's OnClick), to call them after its
// check and to put them back. The first handler kept for a control's event is the one that
// counts, so hooking a control twice never loses its own handler.

#include "platform/widgets/Event.h"

#include <QList>
#include <QString>

namespace ravlinc {

class DisplacedHandlers {
public:
    // Keeps `handler` for `control`'s `event` ("OnEnter", "OnExit", "OnClick"); an unassigned
    // handler is not kept.
    void keep(const QString &control, const QString &event, const Event &handler);
    bool contains(const QString &control, const QString &event) const;
    // The handler kept first for that event of that control; unassigned when none.
    Event find(const QString &control, const QString &event) const;
    void clear() { m_entries.clear(); }

private:
    struct Entry {
        QString key;  // "control.event"
        Event handler;
    };
    static QString keyOf(const QString &control, const QString &event);

    QList<Entry> m_entries;
};

} // namespace ravlinc
