#pragma once
// The OK and Cancel buttons of the host's windows ("btnOk", "btnCancel"), wired to accept
// and reject the dialog.

class QDialog;
class QDialogButtonBox;

namespace ravlinc::workcenter {

QDialogButtonBox *okCancelButtons(QDialog *dialog);

} // namespace ravlinc::workcenter
