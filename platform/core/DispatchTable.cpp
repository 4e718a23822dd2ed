#include "DispatchTable.h"

namespace ravlinc {

// Stores each member as a handler under a key built from its kind and case-folded name. invoke
// finds the handler for a name and kind, lets a property read fall back to a method, and raises an
// error naming the class when nothing matches.
DispatchTable::DispatchTable(QString className) : m_className(std::move(className)) {}

QString DispatchTable::key(Kind kind, const QString &name)
{
    // Example: "GetMessage" and "GETMESSAGE" give one key, while a getter and a method of the same
    // name get different prefixes and do not collide.
    return QString::number(int(kind)) + QLatin1Char(':') + name.toCaseFolded();
}

void DispatchTable::method(const QString &name, Handler handler)
{
    // QHash::insert replaces an existing handler, so registering a name again overrides the
    // earlier one.
    m_members.insert(key(Kind::Method, name), std::move(handler));
}

void DispatchTable::getter(const QString &name, Handler handler)
{
    m_members.insert(key(Kind::PropertyGet, name), std::move(handler));
}

void DispatchTable::setter(const QString &name, std::function<void(const Variant &)> handler)
{
    // Adapts a one-value setter to the handler shape: it receives the last argument, or a default
    // Variant when there are none, and always answers an empty Variant.
    m_members.insert(key(Kind::PropertyPut, name), [handler = std::move(handler)](VariantList &args) {
        handler(args.isEmpty() ? Variant() : args.last());
        return Variant();
    });
}

bool DispatchTable::has(const QString &name, Kind kind) const
{
    return m_members.contains(key(kind, name));
}

Variant DispatchTable::invoke(const QString &name, Kind kind, VariantList &args)
{
    auto it = m_members.constFind(key(kind, name));
    // A method without arguments may be read as a property, as late binding allows.
    if (it == m_members.cend() && kind == Kind::PropertyGet)
        it = m_members.constFind(key(Kind::Method, name));
    if (it == m_members.cend())
        throw AutomationError(QStringLiteral("%1 has no member \"%2\"").arg(m_className, name).toStdString());
    // The handler receives the caller's list by reference and may change it.
    return it.value()(args);
}

} // namespace ravlinc
