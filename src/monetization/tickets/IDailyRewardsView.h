#pragma once

#include "base/Cancellation.h"

#include <memory>

namespace monetization {

class IDailyRewardsController;

/// The panel of the daily ticket timer.
class IDailyRewardsView {
public:
    virtual ~IDailyRewardsView() = default;

    /// Binds the panel; from then on it counts down every frame. The token belongs to the host.
    virtual void Init(std::shared_ptr<IDailyRewardsController> controller, base::CancellationToken token) = 0;
};

} // namespace monetization
