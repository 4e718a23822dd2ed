#pragma once
// The check of conditions a host passes to a window: every entry names a component of the
// window that can hold a condition (a selection panel, a combo box, or a control with one of
// the properties "ItemIndex", "Checked", "Text", "Lines"). The values are not applied.

#include <ravlinc/Variant.h>

namespace ravlinc {

class TComponent;

class HostConditionNames {
public:
    // `conditions` is (entries, values), each entry an array whose item 1 is a component name.
    // Anything of another shape fails the check.
    static bool check(const TComponent &window, const Variant &conditions);
};

} // namespace ravlinc
