/*
 * Compares the active control's name with "btnCancel"; with no active control the window is not
 * being left.
 */
#include "framework/LeavingThroughCancel.h"

#include "platform/widgets/Form.h"

namespace ravlinc {

bool leavingThroughCancel(const TForm &window)
{
    const TControl *active = window.ActiveControl();
    return active && active->Name() == QLatin1String("btnCancel");
}

} // namespace ravlinc
