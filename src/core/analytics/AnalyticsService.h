/*
 * Puts a single service in front of the analytics providers. Init, SendEvent and Dispose go on to
 * the services provider, which keeps the state of whether collection has started.
 */
#pragma once

#include "base/Container.h"
#include "core/analytics/FirebaseAnalyticsProvider.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/analytics/ServicesAnalyticsProvider.h"

#include <memory>

namespace core {

/// Forwards every event to the backend analytics and notes it in the log.
class AnalyticsService final : public IAnalyticsService {
public:
    using Inject = base::Deps<FirebaseAnalyticsProvider, ServicesAnalyticsProvider>;

    // Takes the providers in the same order as the Inject list names them.
    AnalyticsService(std::shared_ptr<FirebaseAnalyticsProvider> firebase,
                     std::shared_ptr<ServicesAnalyticsProvider> services)
        : _firebase(std::move(firebase)), _services(std::move(services)) {}

    // Must precede the first SendEvent, because the provider drops events until its own Init has
    // succeeded.
    void Init() override { _services->Init(); }
    void SendEvent(const std::string& name, const AnalyticsParameters& parameters = {}) override;
    void Dispose() override { _services->Dispose(); }

private:
    std::shared_ptr<FirebaseAnalyticsProvider> _firebase;
    std::shared_ptr<ServicesAnalyticsProvider> _services;
};

} // namespace core
