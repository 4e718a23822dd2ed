#pragma once
// A window's components as JSON, for the host's and the gallery's --dump: for each owned
// component in order its name, class, owner, parent, geometry, visibility, enabled state and
// published properties (events as their handlers' names, fonts and lists by their own properties).

#include <QJsonObject>

namespace ravlinc {

class TComponent;

class FormDump {
public:
    static QJsonObject toJson(TComponent &root);
};

} // namespace ravlinc
