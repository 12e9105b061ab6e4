#pragma once

#include <stdexcept>
#include <string>

namespace backend {

/// A failure reported by the game-backend services; the kind tells callers how to word and handle it.
class BackendError : public std::runtime_error {
public:
    enum class Kind { Initialization, Authentication, Request };

    BackendError(Kind kind, const std::string& message) : std::runtime_error(message), _kind(kind) {}

    Kind GetKind() const noexcept { return _kind; }

private:
    Kind _kind;
};

} // namespace backend
