#pragma once

#include "base/Signal.h"
#include "base/Task.h"

#include <string>

namespace backend {

/// Anonymous sign-in to the game-backend services and its events.
class IAuthentication {
public:
    virtual ~IAuthentication() = default;
    /// Completes once signed in; fails with BackendError.
    virtual base::Task<> SignInAnonymously() = 0;
    /// The signed-in player's id; empty before the first sign-in.
    virtual std::string PlayerId() const = 0;

    base::Signal<> SignedIn;
    base::Signal<std::string> SignInFailed;
    base::Signal<> SignedOut;
    base::Signal<> Expired;
};

} // namespace backend
