/*
 * Declares the start-up service whose flag other code can test before using the backend; the flag
 * follows the latest InitializeAsync call.
 */
#pragma once

#include "base/Container.h"
#include "base/LifetimeBound.h"
#include "core/backend/IServicesInitializeService.h"
#include "platform/backend/IBackendInitialization.h"

#include <memory>

namespace core {

/// Starts the backend services in the "production" environment within a time limit.
class ServicesInitializeService final : public base::LifetimeBound, public IServicesInitializeService {
public:
    using Inject = base::Deps<backend::IBackendInitialization>;
    // In seconds; 10.0 becomes 10000 milliseconds for the wait.
    static constexpr float ServiceTimeoutSec = 10.0f;

    explicit ServicesInitializeService(std::shared_ptr<backend::IBackendInitialization> services);

    bool IsInitialized() const override { return _isInitialized; }
    // A time-out completes normally, so the caller must ask IsInitialized to learn whether the
    // start succeeded.
    base::Task<> InitializeAsync(base::CancellationToken token) override;

private:
    std::shared_ptr<backend::IBackendInitialization> _services;
    // Replaced on each start by a source linked to the caller's token.
    std::shared_ptr<base::CancellationSource> _timeLimit = std::make_shared<base::CancellationSource>();
    bool _isInitialized = false;
};

} // namespace core
