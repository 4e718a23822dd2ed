/*
 * Applies an XML element's attributes to a component, taking each attribute name as a property
 * path and its value as text.
 */
#include "i18n/LangComponentRead.h"

#include "i18n/LangPropertyPath.h"
#include "platform/widgets/BatchedChanges.h"
#include "platform/widgets/Component.h"

namespace ravlinc {

TComponentRead::TComponentRead(TComponent *component, pugi::xml_node node) : m_component(component), m_node(node)
{
}

void TComponentRead::ReadAttribute(pugi::xml_attribute attribute)
{
    // With no component set, attributes are visited but nothing is applied.
    if (m_component)
        LangPropertyPath::apply(*m_component, QString::fromUtf8(attribute.name()),
                                QString::fromUtf8(attribute.value()));
}

void TComponentRead::ReadItem(int index)
{
    // Counts attributes in document order; an index that is negative or past the last attribute
    // applies nothing.
    int position = 0;
    for (const pugi::xml_attribute attribute : m_node.attributes())
        if (position++ == index)
            return ReadAttribute(attribute);
}

void TComponentRead::ReadItem(const QString &name)
{
    // The name is converted to UTF-8 for the attribute lookup; an absent attribute is skipped.
    const QByteArray utf8 = name.toUtf8();
    if (const pugi::xml_attribute attribute = m_node.attribute(utf8.constData()))
        ReadAttribute(attribute);
}

void TComponentRead::ReadAll()
{
    // The batch object lives for the whole loop, so every attribute is applied inside it.
    const ChangeBatch batch(m_component);
    for (const pugi::xml_attribute attribute : m_node.attributes())
        ReadAttribute(attribute);
}

} // namespace ravlinc
