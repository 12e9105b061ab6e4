#pragma once

#include "base/Container.h"
#include "core/analytics/IAnalyticsProvider.h"

namespace core {

/// A second analytics destination that is not connected: it receives nothing and does nothing.
class FirebaseAnalyticsProvider final : public IAnalyticsProvider {
public:
    using Inject = base::Deps<>;

    void Init() override {}
    void SendEvent(const std::string&, const AnalyticsParameters&) override {}
    void Dispose() override {}

private:
    [[maybe_unused]] bool _isInitialized = false;
};

} // namespace core
