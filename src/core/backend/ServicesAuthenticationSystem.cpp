/*
 * Signs the player in anonymously, but only once the services are initialised, and waits for it
 * through TimeLimitedWait. The outcome is a bool, with the reason for a false one in the log. The
 * sign-in events are logged separately through handlers connected on the first attempt that gets
 * past the initialisation check.
 */
#include "core/backend/ServicesAuthenticationSystem.h"

#include "base/Log.h"
#include "core/backend/TimeLimitedWait.h"

namespace core {

ServicesAuthenticationSystem::ServicesAuthenticationSystem(std::shared_ptr<IServicesInitializeService> initialization,
                                                           std::shared_ptr<backend::IAuthentication> authentication)
    : _initialization(std::move(initialization)), _authentication(std::move(authentication)) {}

base::Task<bool> ServicesAuthenticationSystem::SignIn(base::CancellationToken token) {
    if (!_initialization->IsInitialized()) {
        base::log::Error(
            "[ServicesAuthenticationSystem:SignIn] the services initialisation service is not initialised");
        co_return false;
    }
    // Connected before the sign-in starts, so that the events of this very attempt are logged too.
    SubscribeEventLogs();
    // Each call needs a new source, since the one from an earlier call has been cancelled by the
    // end of its wait.
    _timeLimit = TimeLimitedWait::Link(token);
    try {
        const bool ended = co_await TimeLimitedWait::Run(
            _authentication->SignInAnonymously(), std::chrono::milliseconds(int(ServiceTimeoutSec * 1000)), _timeLimit);
        if (!ended) {
            base::log::Error("TimeoutException: the anonymous sign-in timed out");
            co_return false;
        }
    } catch (const base::OperationCancelled&) {
        // Must stand before the general handler, so that a cancellation raised by the operation is
        // passed on and not turned into false.
        throw;
    } catch (const std::exception& error) {
        base::log::Error("{}", error.what());
        co_return false;
    }
    base::log::Info("PlayerID: {}", _authentication->PlayerId());
    co_return true;
}

void ServicesAuthenticationSystem::SubscribeEventLogs() {
    if (_subscribed) {
        return;
    }
    // Set once and never cleared, so repeated sign-ins don't connect the handlers again and log
    // each event twice.
    _subscribed = true;
    auto& events = *_authentication;
    events.SignedIn.Connect(*this, [this] { base::log::Info("PlayerID: {}", _authentication->PlayerId()); });
    events.SignInFailed.Connect(*this, [](const std::string& error) { base::log::Error("{}", error); });
    events.SignedOut.Connect(*this, [] { base::log::Info("Player signed out."); });
    events.Expired.Connect(*this, [] { base::log::Info("Player session could not be refreshed and expired."); });
}

} // namespace core
