/*
 * Decides emptiness by comparing a control's trimmed Text property with the trimmed text its edit
 * mask would show when cleared. Both are read through properties by name.
 */
#include "framework/FieldEmptiness.h"

#include "controls/SelectPanel.h"
#include "framework/ConditionValue.h"
#include "platform/widgets/EditMask.h"
#include "platform/widgets/PropertyAccess.h"

namespace ravlinc {

namespace {

const QString kText = QStringLiteral("Text");
const QString kEditMask = QStringLiteral("EditMask");

// The text the control shows when cleared: a kept mask's literals, else nothing.
QString clearedText(TControl *control)
{
    if (!HasProperty(control, kEditMask))
        return {};
    const EditMask mask(GetStrPropByName(control, kEditMask));
    // A mask that does not save its literals leaves the empty text, so then only an all-blank text
    // counts as empty.
    return mask.isEmpty() || !mask.saveLiterals() ? QString() : mask.textOf(mask.emptyEditText());
}

bool hasNoText(TControl *control)
{
    return HasProperty(control, kText)
        && GetStrPropByName(control, kText).trimmed() == clearedText(control).trimmed();
}

} // namespace

bool isEmptyField(TControl *control)
{
    auto *panel = dynamic_cast<TSelectPanel *>(control);
    if (!panel)
        return hasNoText(control);
    const SelectPanelValue value = panel->value();
    // A range panel is empty when either bound edit is, since a range needs both.
    return ConditionValue::offersRange(value) ? hasNoText(panel->edBegin()) || hasNoText(panel->edFinal())
                                              : value.rows.isEmpty();
}

} // namespace ravlinc
