/*
 * Starts the backend services under a time limit and records whether that succeeded.
 */
#include "core/backend/ServicesInitializeService.h"

#include "base/Log.h"
#include "core/backend/TimeLimitedWait.h"

namespace core {

ServicesInitializeService::ServicesInitializeService(std::shared_ptr<backend::IBackendInitialization> services)
    : _services(std::move(services)) {}

base::Task<> ServicesInitializeService::InitializeAsync(base::CancellationToken token) {
    // Cleared first, so that a time-out or an error in a repeated start leaves the flag false.
    _isInitialized = false;
    _timeLimit = TimeLimitedWait::Link(token);
    const bool ended = co_await TimeLimitedWait::Run(
        _services->Initialize("production"), std::chrono::milliseconds(int(ServiceTimeoutSec * 1000)), _timeLimit);
    if (!ended) {
        base::log::Error("TimeoutException: the backend services initialisation timed out");
        co_return;
    }
    // Set only here, so a start that completes after the time-out does not raise the flag.
    _isInitialized = true;
}

} // namespace core
