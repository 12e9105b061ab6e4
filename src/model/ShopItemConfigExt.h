#pragma once

#include "model/proto/shop/shop.pm.h"

#include <string>

namespace model {

/// The ad unit of the rewarded ad that pays for the item, the same on every platform; empty when the item is not
/// sold for an ad.
inline const std::string& AdUnitId(const protomodel::shop::ShopItemConfig& item) {
    return item.adsPlacementId;
}

} // namespace model
