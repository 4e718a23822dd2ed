#pragma once
// TLoadComponentEvent: told before and after a component takes its element's settings.

#include <pugixml.hpp>

#include <functional>

namespace ravlinc {

class TComponent;

using TLoadComponentEvent = std::function<void(TComponent *sender, TComponent *component, pugi::xml_node node)>;

// Runs the handler when one is assigned.
inline void fireLoadComponent(const TLoadComponentEvent &handler, TComponent *sender, TComponent *component,
                              pugi::xml_node node)
{
    if (handler)
        handler(sender, component, node);
}

} // namespace ravlinc
