#pragma once

#include "base/Cancellation.h"
#include "base/Signal.h"
#include "base/Task.h"
#include "monetization/ads/AdTypes.h"

#include <string>

namespace monetization {

/// One ad network behind the ads service.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    virtual base::Task<InitializeAdProviderResponse> Initialize(base::CancellationToken token) = 0;
    virtual base::Task<ShowUnitAdResponse> Show(UnitAdType type, std::string unitId, base::CancellationToken token) = 0;
    virtual base::Task<LoadUnitAdResponse> Load(UnitAdType type, std::string unitId, base::CancellationToken token) = 0;
    virtual bool IsLoaded(UnitAdType type, const std::string& unitId) = 0;
    virtual void Hide(UnitAdType type, const std::string& unitId) = 0;

    /// Raised whenever the network reports something that may change what `IsLoaded` answers.
    base::Signal<> ReadinessChanged;
};

} // namespace monetization
