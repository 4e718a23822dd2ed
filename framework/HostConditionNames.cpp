/*
 * Walks the condition entries and looks up each named component in the window. A component is
 * accepted only when its class or one of its properties can hold a condition. The first failing
 * entry ends the check.
 */
#include "framework/HostConditionNames.h"

#include "framework/ArrayItem.h"
#include "platform/widgets/Component.h"
#include "platform/widgets/PropertyAccess.h"

namespace ravlinc {

namespace {

constexpr int kEntries = 0;
constexpr int kEntryName = 1;

const char16_t *const kConditionClasses[] = {u"TSelectPanel", u"TCustomComboBox"};
const char *const kConditionProperties[] = {"ItemIndex", "Checked", "Text", "Lines"};

bool holdsCondition(TComponent &component)
{
    // A class match passes without looking at properties.
    for (const char16_t *className : kConditionClasses)
        if (component.InheritsFrom(className))
            return true;
    for (const char *property : kConditionProperties)
        if (HasProperty(&component, QLatin1String(property)))
            return true;
    return false;
}

} // namespace

bool HostConditionNames::check(const TComponent &window, const Variant &conditions)
{
    const Variant entries = ArrayItem::of(conditions, kEntries);
    // An array with no entries fails rather than passing vacuously.
    if (ArrayItem::highBound(entries) < 0)
        return false;
    for (const Variant &entry : entries.items()) {
        const Variant name = ArrayItem::of(entry, kEntryName);
        // A blank name fails without a lookup.
        TComponent *component = name.isBlank() ? nullptr : window.FindComponent(name.toString());
        if (!component || !holdsCondition(*component))
            return false;
    }
    return true;
}

} // namespace ravlinc
