#pragma once

#include "base/Task.h"
#include "platform/ads/IAdNetwork.h"

#include <string>

namespace ads {

/// Puts an ad in front of the player and tells how it ended.
class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;
    /// True when the player watched to the end, false when they closed it early.
    virtual base::Task<bool> Present(IronSourceAdUnits unit, std::string placement) = 0;
};

} // namespace ads
