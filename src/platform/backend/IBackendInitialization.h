#pragma once

#include "base/Task.h"

#include <string>

namespace backend {

/// Starts the game-backend services in a named environment.
class IBackendInitialization {
public:
    virtual ~IBackendInitialization() = default;
    /// Completes once the services are usable; fails with BackendError.
    virtual base::Task<> Initialize(std::string environment) = 0;
};

} // namespace backend
