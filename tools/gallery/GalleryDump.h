#pragma once
// Every component of a window as JSON, nested: a component that owns others (a selection panel
// and its children) lists them under its own "components".

#include <QJsonObject>

namespace ravlinc {

class TComponent;

class GalleryDump {
public:
    static QJsonObject toJson(TComponent &root);
};

} // namespace ravlinc
