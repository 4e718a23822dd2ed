#pragma once
// The rule shared by lookup buttons and attached labels: one of them per control. Only the
// components owned by the helper's parent control are searched.

#include "platform/widgets/Control.h"

namespace ravlinc {

// The helper of class T (maybe `self`) that already serves `control`, or nullptr.
template <class T>
T *helperServing(const T &self, const TControl *control, TControl *(T::*served)() const)
{
    const TControl *parent = self.Parent();
    if (!parent || !control)
        return nullptr;
    for (TComponent *component : parent->components())
        if (auto *helper = dynamic_cast<T *>(component); helper && (helper->*served)() == control)
            return helper;
    return nullptr;
}

} // namespace ravlinc
