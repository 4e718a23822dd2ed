/*
 * Routes property reads, property writes and method calls through the single virtual invoke, each
 * tagged with its Kind. automationOf turns a value into an object pointer or raises an error that
 * names the value's role.
 */
#include <ravlinc/Automation.h>

namespace ravlinc {

Variant AutomationObject::get(const QString &name)
{
    // invoke takes its arguments by non-const reference, so even a call without arguments needs an
    // lvalue list.
    VariantList none;
    return invoke(name, Kind::PropertyGet, none);
}

Variant AutomationObject::get(const QString &name, VariantList &args)
{
    return invoke(name, Kind::PropertyGet, args);
}

void AutomationObject::put(const QString &name, const Variant &value)
{
    // The new value goes through as the only argument, which is what DispatchTable's setter reads
    // as args.last().
    VariantList args{value};
    invoke(name, Kind::PropertyPut, args);
}

Variant AutomationObject::call(const QString &name, VariantList &args)
{
    return invoke(name, Kind::Method, args);
}

Variant AutomationObject::call(const QString &name, std::initializer_list<Variant> args)
{
    VariantList list(args);
    return invoke(name, Kind::Method, list);
}

AutomationPtr automationOf(const Variant &value, const QString &what)
{
    // Both a non-object type and a Dispatch value with no object raise the same error, e.g.
    // "Counter is not an object (text)".
    if (value.type() != Variant::Type::Dispatch || !value.object())
        throw AutomationError(QStringLiteral("%1 is not an object (%2)")
                                  .arg(what, QLatin1String(value.typeName()))
                                  .toStdString());
    return value.object();
}

} // namespace ravlinc
