#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"
#include "monetization/ads/AdTypes.h"

#include <string>

namespace monetization {

/// Turns one ad format's network events into awaitable results, with at most one load and one show pending.
class IUnitAdProcessor {
public:
    virtual ~IUnitAdProcessor() = default;

    /// Subscribes to the format's events; completes at once.
    virtual base::Task<> Initialize(base::CancellationToken token) = 0;
    virtual base::Task<LoadUnitAdResponse> Load(std::string unitId, base::CancellationToken token) = 0;
    virtual base::Task<ShowUnitAdResponse> Show(std::string unitId, base::CancellationToken token) = 0;
    virtual void Hide(const std::string& unitId) = 0;
    virtual bool IsLoaded(const std::string& unitId) = 0;
};

} // namespace monetization
