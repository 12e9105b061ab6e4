#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"

namespace core {

/// Puts the game-backend services into service at start-up.
class IServicesInitializeService {
public:
    virtual ~IServicesInitializeService() = default;
    /// True only after a successful initialisation.
    virtual bool IsInitialized() const = 0;
    /// Completes on success and on time-out; fails only with an error of the services' own start.
    virtual base::Task<> InitializeAsync(base::CancellationToken token) = 0;
};

} // namespace core
