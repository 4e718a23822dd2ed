#pragma once
// A data set used the wrong way: an unknown field, a write outside edit mode, no provider.

#include <stdexcept>

namespace ravlinc {

class EDatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace ravlinc
