#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"
#include "monetization/shop/ShopEvents.h"

#include <functional>
#include <memory>

namespace rules {
class IServer;
}

namespace monetization {

class IAdsService;
class IShopController;
class IDailyRewardsController;

/// The content of the buy-currency window: the offer, a popcorn-for-an-ad tile and the daily ticket panel.
class IBuyTicketsView {
public:
    virtual ~IBuyTicketsView() = default;

    /// Completes once the tiles are set up; the back button runs `onClose`, and does nothing without one.
    virtual base::Task<> Init(ShopDispatcher& dispatcher, std::shared_ptr<rules::IServer> server,
                              std::shared_ptr<IAdsService> adsService, std::shared_ptr<IShopController> shopController,
                              std::shared_ptr<IDailyRewardsController> dailyRewardsController,
                              base::CancellationToken token, std::function<void()> onClose) = 0;
};

} // namespace monetization
