#pragma once
// What a message dialog's buttons say of themselves, for a host that watches the dialogs from
// outside the plug-in (it cannot call into the plug-in's own copy of the component layer).

namespace ravlinc {

// On each button: its name, "OK", "Cancel", "Yes", "No", … as TMessageDialog::buttonName gives it.
inline constexpr char kDialogButtonProperty[] = "ravlincButton";

} // namespace ravlinc
