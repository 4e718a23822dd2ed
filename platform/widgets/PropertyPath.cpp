#include "platform/widgets/PropertyPath.h"

#include "platform/widgets/Component.h"

namespace ravlinc {

namespace {

// The object one step down: an object property, or else an owned component of that name.
TPersistent *step(TPersistent *object, QStringView name)
{
    if (const PropertyInfo *info = object->classInfo().findProperty(name))
        return info->kind == PropertyKind::Object ? objectOf(info->get(*object)) : nullptr;
    if (auto *component = dynamic_cast<TComponent *>(object))
        return component->FindComponent(name);
    return nullptr;
}

} // namespace

PropertyTarget PropertyTarget::resolve(TPersistent *root, QStringView path)
{
    if (!root || path.isEmpty())
        return {};
    // Walked part by part rather than split: most paths are one name, and every form property
    // and name look-up comes through here.
    TPersistent *object = root;
    QStringView rest = path;
    for (qsizetype dot = rest.indexOf(u'.'); dot >= 0 && object; dot = rest.indexOf(u'.')) {
        object = step(object, rest.left(dot).trimmed());
        rest = rest.mid(dot + 1);
    }
    if (!object)
        return {};
    const PropertyInfo *info = object->classInfo().findProperty(rest.trimmed());
    return info ? PropertyTarget(object, info) : PropertyTarget();
}

QVariant PropertyTarget::value() const
{
    return *this ? m_info->get(*m_object) : QVariant();
}

bool PropertyTarget::setValue(const QVariant &value) const
{
    if (!*this || !m_info->writable())
        return false;
    m_info->set(*m_object, value);
    return true;
}

QString PropertyTarget::text() const
{
    return *this ? PropertyText::toText(*m_info, value()) : QString();
}

bool PropertyTarget::setText(const QString &text) const
{
    if (!*this)
        return false;
    const auto value = PropertyText::fromText(*m_info, text);
    return value && setValue(*value);
}

} // namespace ravlinc
