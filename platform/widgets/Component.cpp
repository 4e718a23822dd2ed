/*
 * Gives each component an owner that holds its owned components, two-way free notifications, event
 * handlers keyed by lower-cased name, and a loading state inherited along the owner chain.
 * Construction registers with the owner. Destruction frees the owned components, then tells
 * observers, then leaves the owner.
 */
#include "platform/widgets/Component.h"

#include "platform/widgets/EventDispatch.h"
#include "platform/widgets/LoadingScope.h"
#include "platform/widgets/LowerCaseKey.h"

namespace ravlinc {

const ClassInfo &TComponent::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TComponent"), &TPersistent::staticClassInfo(),
                                {prop::string(QStringLiteral("Name"), &TComponent::Name, &TComponent::SetName),
                                 prop::integer(QStringLiteral("Tag"), &TComponent::Tag, &TComponent::SetTag)});
    return info;
}

TComponent::TComponent(TComponent *owner) : m_loading(LoadingScope::takeConstructionMark())
{
    if (owner)
        owner->insertComponent(this);
}

TComponent::~TComponent()
{
    // Each child's destructor calls removeComponent on this component, which shrinks the list, so
    // the loop ends. removeComponent also calls this component's Notification for each child.
    while (!m_components.isEmpty())
        m_components.last()->Free();
    // The list is emptied before the loop, so changes made by observers while they are notified
    // cannot touch the list being walked. Each observer drops its back-link before it is told.
    const auto observers = std::exchange(m_observers, {});
    for (TComponent *observer : observers) {
        observer->m_observers.removeAll(this);
        observer->Notification(this);
    }
    if (m_owner)
        m_owner->removeComponent(this);
}

void TComponent::SetName(const QString &name)
{
    m_name = name;
    object()->setObjectName(name);
}

TComponent *TComponent::Components(int index) const
{
    return index >= 0 && index < m_components.size() ? m_components[index] : nullptr;
}

TComponent *TComponent::FindComponent(QStringView name) const
{
    // An empty name never matches, not even a component whose name is empty.
    if (name.isEmpty())
        return nullptr;
    for (TComponent *c : m_components)
        if (sameNameIgnoringCase(c->m_name, name))
            return c;
    return nullptr;
}

Event TComponent::MethodAddress(QStringView name)
{
    const MethodInfo *method = classInfo().findMethod(name);
    if (!method)
        return {};
    // The returned Event calls the method on this component, passing the sender and args through.
    return Event::method(this, method->name, [this, method](QObject *sender, EventArgs &args) {
        method->call(*this, sender, args);
    });
}

Event TComponent::eventHandler(QStringView name) const
{
    // Keys are lower-cased, so "OnClick" and "onclick" share one slot.
    return m_events.value(LowerCaseKey(name).text());
}

void TComponent::setEventHandler(QStringView name, const Event &handler)
{
    const LowerCaseKey key(name);
    // An unassigned handler removes the entry, so later lookups get a default Event.
    if (handler.assigned())
        m_events.insert(key.owned(), handler);
    else
        m_events.remove(key.text());
}

bool TComponent::fire(QStringView name, EventArgs &args)
{
    const Event handler = eventHandler(name);
    if (!handler.assigned())
        return false;
    // The handler receives object() as its sender.
    EventDispatch::run([&] { handler(object(), args); });
    return true;
}

bool TComponent::fire(QStringView name)
{
    EventArgs args;
    return fire(name, args);
}

bool TComponent::isLoading() const
{
    // Walks the owner chain. A control owned by a form that is loading reports loading even when
    // its own flag is false.
    for (const TComponent *c = this; c; c = c->m_owner)
        if (c->m_loading)
            return true;
    return false;
}

void TComponent::FreeNotification(TComponent *observer)
{
    // Links are made both ways so that either side's destructor can unlink the other. Null, self
    // and duplicate observers are ignored.
    if (observer && observer != this && !m_observers.contains(observer)) {
        m_observers << observer;
        observer->m_observers << this;
    }
}

void TComponent::RemoveFreeNotification(TComponent *observer)
{
    m_observers.removeAll(observer);
    if (observer)
        observer->m_observers.removeAll(this);
}

void TComponent::Notification(TComponent *) {}

void TComponent::Free()
{
    // BeforeDestruction runs before any destructor, while overrides in derived classes still
    // dispatch.
    BeforeDestruction();
    delete this;
}

void TComponent::insertComponent(TComponent *component)
{
    component->m_owner = this;
    m_components << component;
}

void TComponent::removeComponent(TComponent *component)
{
    // The owner's Notification is called with the removed component.
    m_components.removeOne(component);
    component->m_owner = nullptr;
    Notification(component);
}

} // namespace ravlinc
