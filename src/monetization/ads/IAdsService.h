#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"

namespace monetization {

/// Whether the ad network has started.
struct InitializeAdProviderResponse {
    bool initialized = false;
};

/// Rewarded, interstitial and banner ads through the ad network.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    /// Starts the ad network; completes once it has reported its start, or ends cancelled with the token.
    virtual base::Task<InitializeAdProviderResponse> Initialize(base::CancellationToken token) = 0;
};

} // namespace monetization
