#pragma once
// Run-time class information: the original class name, its ancestor, and what the class
// publishes (properties by name without regard to case, and methods that resources bind by name).

#include "platform/widgets/PropertyInfo.h"

#include <QHash>
#include <QVector>

namespace ravlinc {

struct MethodInfo {
    QString name;
    std::function<void(TPersistent &self, QObject *sender, EventArgs &args)> call;
};

class ClassInfo {
public:
    ClassInfo(QString name, const ClassInfo *parent, QVector<PropertyInfo> properties = {},
              QVector<MethodInfo> methods = {});

    const QString &name() const { return m_name; }
    const ClassInfo *parent() const { return m_parent; }

    // The class's own name first, then each ancestor's, up to TObject.
    QStringList ancestry() const;
    bool inheritsFrom(QStringView className) const;

    const PropertyInfo *findProperty(QStringView name) const;
    // Every published property, base class first; a redeclared one appears once, in its base's place.
    QVector<const PropertyInfo *> properties() const;
    const MethodInfo *findMethod(QStringView name) const;

private:
    QString m_name;
    const ClassInfo *m_parent;
    QVector<PropertyInfo> m_properties;
    QVector<MethodInfo> m_methods;
    QHash<QString, int> m_propertyIndex;
    QHash<QString, int> m_methodIndex;
};

// A published method of T: a handler taking the sender, with or without event arguments.
template <class T>
MethodInfo publish(const QString &name, void (T::*method)(QObject *))
{
    return {name, [method](TPersistent &self, QObject *sender, EventArgs &) {
                (dynamic_cast<T &>(self).*method)(sender);
            }};
}

template <class T>
MethodInfo publish(const QString &name, void (T::*method)(QObject *, EventArgs &))
{
    return {name, [method](TPersistent &self, QObject *sender, EventArgs &args) {
                (dynamic_cast<T &>(self).*method)(sender, args);
            }};
}

} // namespace ravlinc

// Declares a class's run-time class information; define staticClassInfo() in the .cpp.
#define RAVLINC_CLASS                                                                   \
public:                                                                                 \
    static const ::ravlinc::ClassInfo &staticClassInfo();                               \
    const ::ravlinc::ClassInfo &classInfo() const override { return staticClassInfo(); } \
                                                                                        \
private:
