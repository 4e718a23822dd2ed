/*
 * Turns a component and the components its components() lists into JSON: name, class and owner;
 * for controls also parent, geometry, visibility and enabled state; and a properties object from
 * the class's property list. Values come out as text, except that an object property holding a
 * component becomes that component's name, and any other object becomes a nested properties
 * object. Properties with a null object or an empty method are left out.
 */
#include "platform/forms/FormDump.h"

#include "platform/widgets/Control.h"
#include "platform/widgets/PropertyPath.h"

#include <QJsonArray>

namespace ravlinc {

namespace {

// Declared ahead because properties and propertyValue call each other for nested objects.
QJsonValue propertyValue(const PropertyInfo &info, TPersistent &object);

QJsonObject properties(TPersistent &object)
{
    QJsonObject result;
    for (const PropertyInfo *info : object.classInfo().properties()) {
        const QJsonValue value = propertyValue(*info, object);
        // Undefined marks a property to leave out.
        if (!value.isUndefined())
            result.insert(info->name, value);
    }
    return result;
}

QJsonValue propertyValue(const PropertyInfo &info, TPersistent &object)
{
    const PropertyTarget target(&object, &info);
    switch (info.kind) {
    case PropertyKind::Object: {
        TPersistent *value = objectOf(target.value());
        // Components are written as their names, so a link from one component to another is never
        // nested.
        if (auto *component = dynamic_cast<TComponent *>(value))
            return component->Name();
        return value ? QJsonValue(properties(*value)) : QJsonValue(QJsonValue::Undefined);
    }
    case PropertyKind::Method: {
        const QString code = target.text();
        return code.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(code);
    }
    default:
        return target.text();
    }
}

QJsonObject componentJson(TComponent &component)
{
    // Without an owner the "owner" entry is an empty string.
    QJsonObject json{{"name", component.Name()},
                     {"class", component.ClassName()},
                     {"owner", component.Owner() ? component.Owner()->Name() : QString()}};
    if (auto *control = dynamic_cast<TControl *>(&component)) {
        json.insert("parent", control->Parent() ? control->Parent()->Name() : QString());
        json.insert("left", control->Left());
        json.insert("top", control->Top());
        json.insert("width", control->Width());
        json.insert("height", control->Height());
        json.insert("visible", control->Visible());
        json.insert("enabled", control->Enabled());
    }
    json.insert("properties", properties(component));
    return json;
}

} // namespace

QJsonObject FormDump::toJson(TComponent &root)
{
    QJsonObject json = componentJson(root);
    QJsonArray components;
    // Listed flat; how they hang together shows through their owner and parent names.
    for (TComponent *component : root.components())
        components.append(componentJson(*component));
    json.insert("components", components);
    return json;
}

} // namespace ravlinc
