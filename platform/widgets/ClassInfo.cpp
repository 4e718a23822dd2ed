/*
 * Implements class information as a chain of ClassInfo records, each linked to its parent. Each
 * record indexes its own properties and methods by lowered name. Lookups walk from the class
 * towards its ancestors, so a derived class's entry hides an ancestor's entry of the same name.
 * properties() merges the whole chain once per class and keeps the result in a mutex-guarded table
 * for later calls.
 */
#include "platform/widgets/ClassInfo.h"

#include "platform/widgets/LowerCaseKey.h"

#include <QMutex>
#include <QSet>

namespace ravlinc {

ClassInfo::ClassInfo(QString name, const ClassInfo *parent, QVector<PropertyInfo> properties,
                     QVector<MethodInfo> methods)
    : m_name(std::move(name)), m_parent(parent), m_properties(std::move(properties)),
      m_methods(std::move(methods))
{
    // QHash::insert replaces an existing key, so among two entries whose names differ only in
    // case, the later one wins.
    for (int i = 0; i < m_properties.size(); ++i)
        m_propertyIndex.insert(m_properties[i].name.toLower(), i);
    for (int i = 0; i < m_methods.size(); ++i)
        m_methodIndex.insert(m_methods[i].name.toLower(), i);
}

QStringList ClassInfo::ancestry() const
{
    QStringList names;
    for (const ClassInfo *c = this; c; c = c->m_parent)
        names << c->m_name;
    return names;
}

bool ClassInfo::inheritsFrom(QStringView className) const
{
    for (const ClassInfo *c = this; c; c = c->m_parent)
        if (sameNameIgnoringCase(c->m_name, className))
            return true;
    return false;
}

const PropertyInfo *ClassInfo::findProperty(QStringView name) const
{
    const LowerCaseKey lowerCase(name);
    const QString &key = lowerCase.text();
    for (const ClassInfo *c = this; c; c = c->m_parent) {
        auto found = c->m_propertyIndex.constFind(key);
        if (found != c->m_propertyIndex.constEnd())
            return &c->m_properties[*found];
    }
    return nullptr;
}

QVector<const PropertyInfo *> ClassInfo::properties() const
{
    const auto collect = [this] {
        QVector<const ClassInfo *> chain;
        // Prepending puts the root first and this class last.
        for (const ClassInfo *c = this; c; c = c->m_parent)
            chain.prepend(c);
        QVector<const PropertyInfo *> result;
        QSet<QString> seen;
        for (const ClassInfo *c : chain)
            for (const PropertyInfo &p : c->m_properties)
                if (!seen.contains(p.name.toLower())) {
                    seen.insert(p.name.toLower());
                    // The lookup starts from this class, so a redeclared property keeps its base's
                    // position in the list, but the entry returned is the most derived one.
                    result << findProperty(p.name);
                }
        return result;
    };
    // Class information lives as long as its module: each class's list is made once.
    static QMutex mutex;
    static QHash<const ClassInfo *, QVector<const PropertyInfo *>> made;
    // The lock is held while collecting, so concurrent first calls build the list once. collect
    // uses findProperty and not properties(), so it never tries to take the lock again.
    const QMutexLocker lock(&mutex);
    auto found = made.constFind(this);
    if (found == made.constEnd())
        found = made.insert(this, collect());
    return *found;
}

const MethodInfo *ClassInfo::findMethod(QStringView name) const
{
    const LowerCaseKey lowerCase(name);
    const QString &key = lowerCase.text();
    for (const ClassInfo *c = this; c; c = c->m_parent) {
        auto found = c->m_methodIndex.constFind(key);
        if (found != c->m_methodIndex.constEnd())
            return &c->m_methods[*found];
    }
    return nullptr;
}

} // namespace ravlinc
