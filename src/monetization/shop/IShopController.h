#pragma once

#include "base/Task.h"
#include "monetization/purchasing/ProductPrice.h"
#include "monetization/shop/ShopEvents.h"

#include <string>

namespace monetization {

/// Runs every purchase of a shop item, whatever pays for it, and owns the shop's bus.
class IShopController {
public:
    virtual ~IShopController() = default;

    /// The bus "ShopDispatcher" of the shop's events; the same object for the controller's whole life.
    virtual ShopDispatcher& Dispatcher() = 0;
    /// Final for currency and ad items, only "started" for store items; false when declined, refused or failed.
    virtual base::Task<bool> Purchase(std::string shopItemId) = 0;
    virtual ProductPrice GetPrice(const std::string& shopItemId) = 0;
};

} // namespace monetization
