#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"

namespace core {

/// Signs the player in to the backend services.
class IAuthenticationSystem {
public:
    virtual ~IAuthenticationSystem() = default;
    /// True when the anonymous sign-in completed within the limit; false in every other case, never fails.
    virtual base::Task<bool> SignIn(base::CancellationToken token) = 0;
};

} // namespace core
