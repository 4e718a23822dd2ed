/*
 * Holds the out-of-line parts of the property descriptions. Event properties read and write the
 * component's event table under the property's own name.
 */
#include "platform/widgets/PropertyInfo.h"

#include "platform/widgets/Component.h"

namespace ravlinc {

bool PropertyInfo::isOrdinal() const
{
    // These are the same kinds PropertyAccess accepts as ordinal.
    return kind == PropertyKind::Integer || kind == PropertyKind::Char
        || kind == PropertyKind::Enumeration || kind == PropertyKind::Set;
}

namespace prop {

const QStringList &booleanNames()
{
    static const QStringList names{QStringLiteral("False"), QStringLiteral("True")};
    return names;
}

PropertyInfo event(const QString &name)
{
    PropertyInfo info{name, PropertyKind::Method, {}, nullptr, {}, {}};
    // The name is captured by value. A non-TComponent object makes the reference dynamic_cast
    // throw std::bad_cast.
    info.get = [name](const TPersistent &o) { return QVariant::fromValue(as<TComponent>(o).eventHandler(name)); };
    info.set = [name](TPersistent &o, const QVariant &v) { as<TComponent>(o).setEventHandler(name, v.value<Event>()); };
    return info;
}

} // namespace prop
} // namespace ravlinc
