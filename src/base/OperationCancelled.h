#pragma once

#include <exception>

namespace base {

/// Thrown out of a wait whose token was cancelled or whose owning object has died.
class OperationCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was cancelled"; }
};

} // namespace base
