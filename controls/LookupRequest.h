#pragma once
// The lookup request a control's helper sends to the control's window (message 1034, as the
// F2 key does): the control is focused first and asked for only when it really has the focus.

namespace ravlinc {

class TControl;

class LookupRequest {
public:
    // True when the request was sent; nothing happens for a control outside any window.
    static bool send(TControl *control);
};

} // namespace ravlinc
