#pragma once
// Component classes by their original name, so that resources can create them.

#include <QString>

#include <functional>

namespace ravlinc {

class TComponent;

class ComponentClasses {
public:
    using Factory = std::function<TComponent *(TComponent *owner)>;

    static void add(const QString &className, Factory factory);
    // Classes with a constructor taking the owner.
    template <class T>
    static void add()
    {
        add(T::staticClassInfo().name(), [](TComponent *owner) -> TComponent * { return new T(owner); });
    }
    static bool contains(QStringView className);
    // Nothing for an unknown class.
    static TComponent *create(QStringView className, TComponent *owner);
};

} // namespace ravlinc
