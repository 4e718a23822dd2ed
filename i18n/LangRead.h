#pragma once
// ILangRead: applies one XML element's attributes to one component.

#include <QString>

#include <pugixml.hpp>

namespace ravlinc {

class TComponent;

class ILangRead {
public:
    virtual ~ILangRead() = default;

    virtual TComponent *GetComponent() const = 0;
    virtual void SetComponent(TComponent *component) = 0;
    virtual pugi::xml_node GetNode() const = 0;
    virtual void SetNode(pugi::xml_node node) = 0;
    // One attribute, by its position or its name; an absent one is ignored.
    virtual void ReadItem(int index) = 0;
    virtual void ReadItem(const QString &name) = 0;
    // Every attribute in document order.
    virtual void ReadAll() = 0;
};

} // namespace ravlinc
