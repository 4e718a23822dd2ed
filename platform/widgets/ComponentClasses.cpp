/*
 * Keeps a registry of component factories keyed by lower-cased class name, so lookups ignore case.
 * The table is seeded from standardControls on first use. add replaces any factory of the same
 * name.
 */
#include "platform/widgets/ComponentClasses.h"

#include "platform/widgets/LowerCaseKey.h"
#include "platform/widgets/StandardControls.h"

#include <QHash>

namespace ravlinc {

namespace {

QHash<QString, ComponentClasses::Factory> &factories()
{
    // A function-local static is built on the first call, so seeding runs once and before any add.
    static QHash<QString, ComponentClasses::Factory> table = [] {
        QHash<QString, ComponentClasses::Factory> standard;
        for (const auto &[name, factory] : standardControls())
            standard.insert(name.toLower(), factory);
        return standard;
    }();
    return table;
}

} // namespace

void ComponentClasses::add(const QString &className, Factory factory)
{
    factories().insert(className.toLower(), std::move(factory));
}

bool ComponentClasses::contains(QStringView className)
{
    return factories().contains(LowerCaseKey(className).text());
}

TComponent *ComponentClasses::create(QStringView className, TComponent *owner)
{
    const auto found = factories().constFind(LowerCaseKey(className).text());
    // An unknown name returns nullptr without calling a factory or touching the owner.
    return found == factories().constEnd() ? nullptr : (*found)(owner);
}

} // namespace ravlinc
