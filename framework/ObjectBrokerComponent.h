#pragma once
// The object broker as a component of a window's resource ("TSimpleObjectBroker"). The windows
// connect without one; it is there because their resources hold it.

#include "platform/data/TSimpleObjectBroker.h"
#include "platform/widgets/Component.h"

namespace ravlinc {

class ObjectBrokerComponent : public TNonVisualComponent {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit ObjectBrokerComponent(TComponent *owner = nullptr) : TNonVisualComponent(owner) {}

    TSimpleObjectBroker &broker() { return m_broker; }

private:
    TSimpleObjectBroker m_broker;
};

} // namespace ravlinc
