#pragma once
// A window's components as JSON: each named widget or menu item with its class, its place
// among its parent's named components, whether it is visible and enabled, its main published
// properties and the components inside it.

#include <QJsonObject>

class QObject;

namespace ravlinc::host {

class ComponentDump {
public:
    static QJsonObject of(const QObject *window);
};

} // namespace ravlinc::host
