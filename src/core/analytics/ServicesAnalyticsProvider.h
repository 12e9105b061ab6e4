#pragma once

#include "base/Container.h"
#include "core/analytics/IAnalyticsProvider.h"
#include "core/backend/IServicesInitializeService.h"
#include "platform/backend/IAnalyticsBackend.h"

#include <memory>

namespace core {

/// Sends events to the backend's analytics once its data collection was started.
class ServicesAnalyticsProvider final : public IAnalyticsProvider {
public:
    using Inject = base::Deps<IServicesInitializeService, backend::IAnalyticsBackend>;

    ServicesAnalyticsProvider(std::shared_ptr<IServicesInitializeService> services,
                              std::shared_ptr<backend::IAnalyticsBackend> analytics)
        : _services(std::move(services)), _analytics(std::move(analytics)) {}

    void Init() override;
    /// Dropped with a warning until Init has started data collection.
    void SendEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void Dispose() override;

    /// The key as the backend receives it: its first letter in upper case.
    static std::string CapitalizeFirstLetter(const std::string& text);

private:
    std::shared_ptr<IServicesInitializeService> _services;
    std::shared_ptr<backend::IAnalyticsBackend> _analytics;
    bool _isInitialized = false;
};

} // namespace core
