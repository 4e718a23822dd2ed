#pragma once
// Programs that show windows picture them offscreen when there is no display to show them on.

namespace ravlinc {

// Chooses Qt's offscreen platform when neither DISPLAY nor WAYLAND_DISPLAY names a display and no
// platform is chosen. A QT_QPA_PLATFORM that is set but empty counts as unset, as Qt takes it.
// Call before the application object is made.
void useOffscreenWithoutDisplay();

} // namespace ravlinc
