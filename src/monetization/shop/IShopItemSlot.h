#pragma once

#include "base/Dispatcher.h"
#include "base/Task.h"
#include "model/proto/config/config.pm.h"
#include "monetization/shop/ShopEvents.h"

#include <memory>

namespace assets {
class SpriteAtlas;
}

namespace monetization {

class IAdsService;
class IShopController;

/// A shop tile for one item: shows it with its price and buys it for currency, money or a watched ad.
class IShopItemSlot {
public:
    virtual ~IShopItemSlot() = default;

    /// Without an atlas the tile keeps the icon its template gives it.
    virtual base::Task<> Init(const protomodel::shop::ShopItemConfig& item, std::shared_ptr<assets::SpriteAtlas> atlas,
                              base::Dispatcher<IShopEvent>& shopBus, const protomodel::config::MetaConfig& config,
                              std::shared_ptr<IAdsService> adsService,
                              std::shared_ptr<IShopController> shopController) = 0;
};

} // namespace monetization
