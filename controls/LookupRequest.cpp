/*
 * Focuses the control, then asks its window for a lookup on it only if the focus really arrived
 * there.
 */
#include "controls/LookupRequest.h"

#include "platform/widgets/Form.h"
#include "platform/widgets/WindowMessage.h"

namespace ravlinc {

bool LookupRequest::send(TControl *control)
{
    if (control->CanFocus())
        control->SetFocus();
    TForm *form = control->ParentForm();
    if (!form || !control->Focused())
        return false;
    SendMessage(form, WM_LOOKUP_REQUEST, 0, control->widget());
    return true;
}

} // namespace ravlinc
