#pragma once
// TComponentRead: applies an element's attributes to a component, each as a property path and
// its new value.

#include "i18n/LangRead.h"

namespace ravlinc {

class TComponentRead : public ILangRead {
public:
    TComponentRead(TComponent *component, pugi::xml_node node);

    virtual void ReadAttribute(pugi::xml_attribute attribute);

    TComponent *GetComponent() const override { return m_component; }
    void SetComponent(TComponent *component) override { m_component = component; }
    pugi::xml_node GetNode() const override { return m_node; }
    void SetNode(pugi::xml_node node) override { m_node = node; }
    void ReadItem(int index) override;
    void ReadItem(const QString &name) override;
    void ReadAll() override;

private:
    TComponent *m_component;
    pugi::xml_node m_node;
};

} // namespace ravlinc
