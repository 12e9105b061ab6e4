/*
 * Declares the sign-in system, which depends on the initialisation service for its precondition
 * and on the authentication backend for the sign-in and its events.
 */
#pragma once

#include "base/Container.h"
#include "base/LifetimeBound.h"
#include "base/Listener.h"
#include "core/backend/IAuthenticationSystem.h"
#include "core/backend/IServicesInitializeService.h"
#include "platform/backend/IAuthentication.h"

#include <memory>

namespace core {

/// Anonymous sign-in to the backend services within a time limit, logging the services' sign-in events.
class ServicesAuthenticationSystem final : public base::LifetimeBound,
                                           public base::Listener,
                                           public IAuthenticationSystem {
public:
    using Inject = base::Deps<IServicesInitializeService, backend::IAuthentication>;
    // In seconds; SignIn turns it into whole milliseconds, 10.0 * 1000 = 10000.
    static constexpr float ServiceTimeoutSec = 10.0f;

    ServicesAuthenticationSystem(std::shared_ptr<IServicesInitializeService> initialization,
                                 std::shared_ptr<backend::IAuthentication> authentication);

    base::Task<bool> SignIn(base::CancellationToken token) override;

private:
    // Does its work only on the first call; later calls return at once.
    void SubscribeEventLogs();

    std::shared_ptr<IServicesInitializeService> _initialization;
    std::shared_ptr<backend::IAuthentication> _authentication;
    // The source behind the current attempt's limit, replaced by each SignIn that finds the
    // services initialised. The wait holds its own share of it.
    std::shared_ptr<base::CancellationSource> _timeLimit = std::make_shared<base::CancellationSource>();
    // True once the event handlers are connected.
    bool _subscribed = false;
};

} // namespace core
