#pragma once
// What a call through the wire can raise. Both are automation errors, so every caller that
// already catches a failing server call handles them.

#include <ravlinc/Automation.h>

namespace ravlinc {

// The server answered with an error (unknown class or method, bad arguments, a failed store).
class RemoteError : public AutomationError {
public:
    using AutomationError::AutomationError;
};

// No answer: the connection could not be made, broke, or the time-out passed.
class ConnectionError : public AutomationError {
public:
    using AutomationError::AutomationError;
};

} // namespace ravlinc
