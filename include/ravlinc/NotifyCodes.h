#pragma once
// The codes a controller passes to the host's notification callback.

#include <cstdint>

namespace ravlinc {

enum NotifyCode : std::int32_t {
    NOTIFY_CREATED = 256,    // the controller has just created its window
    NOTIFY_SHOWN = 272,      // the window has been shown
    NOTIFY_HIDDEN = 288,     // the window has been hidden
    NOTIFY_DESTROYED = 304,  // the window is being destroyed: ExitCode and ExitData are final
    NOTIFY_SIGNAL = 320,     // DoSignal was called
};

} // namespace ravlinc
