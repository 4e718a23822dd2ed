#pragma once
// A frame or message that cannot be read or written: its text says what was wrong.

#include <stdexcept>

namespace ravlinc::wire {

class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace ravlinc::wire
