#pragma once
// A component: a name, an owner that keeps its owned components in creation order (separate from
// the visual parent), events kept by name, and the loading state.

#include "platform/widgets/Persistent.h"

#include <QHash>
#include <QObject>
#include <QVector>

namespace ravlinc {

class TComponent : public TPersistent {
    RAVLINC_CLASS
public:
    explicit TComponent(TComponent *owner);
    // Frees the owned components, last created first, and tells the owner and every observer.
    ~TComponent() override;
    TComponent(const TComponent &) = delete;
    TComponent &operator=(const TComponent &) = delete;

    virtual QObject *object() = 0;
    const QObject *object() const { return const_cast<TComponent *>(this)->object(); }

    QString Name() const { return m_name; }
    void SetName(const QString &name);
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    TComponent *Owner() const { return m_owner; }
    int ComponentCount() const { return int(m_components.size()); }
    TComponent *Components(int index) const;
    const QVector<TComponent *> &components() const { return m_components; }
    // An owned component by name, without regard to case.
    TComponent *FindComponent(QStringView name) const;

    // A published method of this component's class bound to it, as resources bind handlers by name;
    // unassigned when the class publishes none of that name.
    Event MethodAddress(QStringView name);

    Event eventHandler(QStringView name) const;
    void setEventHandler(QStringView name, const Event &handler);
    // Runs the named event's handler (if any) inside the event dispatch; true when one ran.
    bool fire(QStringView name, EventArgs &args);
    bool fire(QStringView name);

    // A component nested in this one in a resource that is not a control (a menu's items).
    virtual void InsertChild(TComponent *) {}

    // True inside a loading scope of this component or of its owner.
    bool isLoading() const;
    void setLoading(bool loading) { m_loading = loading; }
    // Called once loading has finished.
    virtual void Loaded() {}

    // Observer is told through Notification() when this component goes.
    void FreeNotification(TComponent *observer);
    void RemoveFreeNotification(TComponent *observer);
    virtual void Notification(TComponent *removed);

    // Runs BeforeDestruction (OnDestroy for windows) while every member still exists, then deletes.
    void Free();
    virtual void BeforeDestruction() {}

private:
    void insertComponent(TComponent *component);
    void removeComponent(TComponent *component);

    QString m_name;
    int m_tag = 0;
    bool m_loading = false;
    TComponent *m_owner = nullptr;
    QVector<TComponent *> m_components;
    QVector<TComponent *> m_observers;
    QHash<QString, Event> m_events;
};

// A component that is not a control (image lists, menus' owners, converters).
class TNonVisualComponent : public QObject, public TComponent {
    Q_OBJECT
public:
    explicit TNonVisualComponent(TComponent *owner) : TComponent(owner) {}
    QObject *object() override { return this; }
};

} // namespace ravlinc
