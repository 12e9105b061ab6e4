#pragma once

#include <stdexcept>

namespace script {

/// A save slot that cannot be loaded: missing, damaged or written by something else.
class SlotLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace script
