#pragma once
// One published property: its name, kind, value names and accessors.
// Values travel as QVariant: ordinal kinds as qint64, floats as double, strings as QString,
// methods as Event, objects as TPersistent*.

#include "platform/widgets/EnumNames.h"
#include "platform/widgets/Event.h"

#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <type_traits>

namespace ravlinc {

class TPersistent;

enum class PropertyKind { Integer, Char, Enumeration, Set, Float, String, Method, Object };

// Names an integer property accepts and shows instead of numbers (colours, cursors).
struct IntegerIdents {
    std::optional<qint64> (*toValue)(const QString &name) = nullptr;
    QString (*toName)(qint64 value) = nullptr;
};

struct PropertyInfo {
    QString name;
    PropertyKind kind = PropertyKind::Integer;
    QStringList valueNames;            // enumeration values or set elements, by ordinal
    const IntegerIdents *idents = nullptr;
    std::function<QVariant(const TPersistent &)> get;
    std::function<void(TPersistent &, const QVariant &)> set;  // empty: read-only

    bool isOrdinal() const;
    bool writable() const { return static_cast<bool>(set); }
};

// An object property's value inside a QVariant.
struct ObjectRef {
    TPersistent *object = nullptr;
};

inline QVariant objectVariant(TPersistent *object) { return QVariant::fromValue(ObjectRef{object}); }
inline TPersistent *objectOf(const QVariant &value) { return value.value<ObjectRef>().object; }

} // namespace ravlinc

Q_DECLARE_METATYPE(ravlinc::ObjectRef)

namespace ravlinc::prop {

template <class V>
QVariant toVariant(const V &value)
{
    if constexpr (std::is_same_v<V, QString> || std::is_same_v<V, double> || std::is_same_v<V, Event>)
        return QVariant::fromValue(value);
    else if constexpr (std::is_same_v<V, QChar>)
        return QVariant(qint64(value.unicode()));
    else if constexpr (std::is_pointer_v<V>)
        return objectVariant(value);
    else
        return QVariant(qint64(value));
}

template <class V>
V fromVariant(const QVariant &value)
{
    if constexpr (std::is_same_v<V, QString>)
        return value.toString();
    else if constexpr (std::is_same_v<V, double>)
        return value.toDouble();
    else if constexpr (std::is_same_v<V, Event>)
        return value.value<Event>();
    else if constexpr (std::is_same_v<V, QChar>)
        return QChar(char16_t(value.toLongLong()));
    else if constexpr (std::is_same_v<V, bool>)
        return value.toLongLong() != 0;
    else if constexpr (std::is_pointer_v<V>)
        return dynamic_cast<V>(objectOf(value));
    else
        return static_cast<V>(value.toLongLong());
}

template <class T>
const T &as(const TPersistent &object) { return dynamic_cast<const T &>(object); }
template <class T>
T &as(TPersistent &object) { return dynamic_cast<T &>(object); }

// A property read and written through member functions of T.
template <class T, class G, class S>
PropertyInfo member(const QString &name, PropertyKind kind, G (T::*get)() const, void (T::*set)(S),
                    QStringList valueNames = {})
{
    using Value = std::decay_t<S>;
    PropertyInfo info{name, kind, std::move(valueNames), nullptr, {}, {}};
    info.get = [get](const TPersistent &o) { return toVariant<std::decay_t<G>>((as<T>(o).*get)()); };
    if (set)
        info.set = [set](TPersistent &o, const QVariant &v) { (as<T>(o).*set)(fromVariant<Value>(v)); };
    return info;
}

// A property without a writer.
template <class T, class G>
PropertyInfo readOnly(const QString &name, PropertyKind kind, G (T::*get)() const)
{
    PropertyInfo info{name, kind, {}, nullptr, {}, {}};
    info.get = [get](const TPersistent &o) { return toVariant<std::decay_t<G>>((as<T>(o).*get)()); };
    return info;
}

template <class T, class G, class S>
PropertyInfo string(const QString &name, G (T::*get)() const, void (T::*set)(S))
{ return member(name, PropertyKind::String, get, set); }

template <class T, class S>
PropertyInfo integer(const QString &name, int (T::*get)() const, void (T::*set)(S))
{ return member(name, PropertyKind::Integer, get, set); }

// Booleans publish as the enumeration False, True.
const QStringList &booleanNames();

template <class T>
PropertyInfo boolean(const QString &name, bool (T::*get)() const, void (T::*set)(bool))
{ return member(name, PropertyKind::Enumeration, get, set, booleanNames()); }

// An enumeration named by the keys of E's Q_ENUM.
template <class E, class T, class G, class S>
PropertyInfo enumeration(const QString &name, G (T::*get)() const, void (T::*set)(S))
{ return member(name, PropertyKind::Enumeration, get, set, enumNames<E>()); }

// A subrange of E, up to `last`.
template <class E, class T, class G, class S>
PropertyInfo enumeration(const QString &name, G (T::*get)() const, void (T::*set)(S), E last)
{ return member(name, PropertyKind::Enumeration, get, set, enumNames<E>(last)); }

// A set of E's elements: element n is bit n of the value.
template <class E, class T, class S>
PropertyInfo set(const QString &name, int (T::*get)() const, void (T::*set)(S))
{ return member(name, PropertyKind::Set, get, set, enumNames<E>()); }

template <class T, class S>
PropertyInfo floating(const QString &name, double (T::*get)() const, void (T::*set)(S))
{ return member(name, PropertyKind::Float, get, set); }

template <class T>
PropertyInfo character(const QString &name, QChar (T::*get)() const, void (T::*set)(QChar))
{ return member(name, PropertyKind::Char, get, set); }

// An object property (Font, Items, Lines): read-only reference, its own properties are writable.
template <class T, class O>
PropertyInfo object(const QString &name, O *(T::*get)() const)
{
    PropertyInfo info{name, PropertyKind::Object, {}, nullptr, {}, {}};
    info.get = [get](const TPersistent &o) { return toVariant<TPersistent *>((as<T>(o).*get)()); };
    return info;
}

// An integer that also accepts and shows names (colour names, cursor names).
template <class T, class S>
PropertyInfo named(const QString &name, const IntegerIdents &idents, int (T::*get)() const, void (T::*set)(S))
{
    PropertyInfo info = member(name, PropertyKind::Integer, get, set);
    info.idents = &idents;
    return info;
}

// An event (OnClick, OnExit, ...) kept in the component's event table.
PropertyInfo event(const QString &name);

} // namespace ravlinc::prop
