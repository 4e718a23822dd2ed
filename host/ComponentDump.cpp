/*
 * Builds a JSON tree of a window's named widgets and actions. componentJson records an object's
 * name, class, position and published properties, then recurses over namedChildren. namedChildren
 * flattens unnamed or qt_-prefixed intermediates, so their named descendants attach to the nearest
 * named ancestor.
 */
#include "host/ComponentDump.h"

#include "host/PublishedProperties.h"
#include "host/WidgetLocator.h"

#include <QJsonArray>

namespace ravlinc::host {

namespace {

// The named objects below object, looking through unnamed ones (layouts' helpers, viewports).
QList<const QObject *> namedChildren(const QObject *object)
{
    QList<const QObject *> named;
    for (const QObject *child : object->children()) {
        // Objects that are neither widgets nor actions, such as layouts, are dropped together with
        // everything below them; they are not searched through.
        if (!child->isWidgetType() && !child->inherits("QAction"))
            continue;
        if (child->objectName().isEmpty() || child->objectName().startsWith(QLatin1String("qt_")))
            named += namedChildren(child);
        else
            named += child;
    }
    return named;
}

QJsonObject componentJson(const QObject *object, int order)
{
    QJsonObject json{{"name", object->objectName()}, {"class", WidgetLocator::className(object)}, {"order", order}};
    const QJsonObject properties = PublishedProperties::of(object);
    json.insert("visible", properties.value("Visible"));
    json.insert("enabled", properties.value("Enabled"));
    json.insert("properties", properties);
    QJsonArray children;
    const QList<const QObject *> named = namedChildren(object);
    // order is the index among the parent's named components after flattening, not among its
    // direct children.
    for (int i = 0; i < named.size(); ++i)
        children.append(componentJson(named.at(i), i));
    if (!children.isEmpty())
        json.insert("components", children);
    return json;
}

} // namespace

QJsonObject ComponentDump::of(const QObject *window)
{
    return componentJson(window, 0);
}

} // namespace ravlinc::host
