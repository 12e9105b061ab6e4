#pragma once

#include "base/Dispatcher.h"
#include "base/IDispatchableEvent.h"
#include "model/proto/shop/shop.pm.h"

#include <optional>

namespace monetization {

/// The family of events on the shop's bus "ShopDispatcher".
class IShopEvent : public base::IDispatchableEvent {};

/// A category tab was clicked.
class ShopCategoryChanged final : public IShopEvent {
public:
    std::optional<protomodel::shop::ShopCategoryConfig> Config;

    ShopCategoryChanged& SetConfig(protomodel::shop::ShopCategoryConfig config) {
        Config = std::move(config);
        return *this;
    }
    void Reset() override { Config.reset(); }
};

/// A tile without an ad unit was clicked.
class ShopItemClicked final : public IShopEvent {
public:
    std::optional<protomodel::shop::ShopItemConfig> ShopItemConfig;

    ShopItemClicked& SetConfig(protomodel::shop::ShopItemConfig config) {
        ShopItemConfig = std::move(config);
        return *this;
    }
    void Reset() override { ShopItemConfig.reset(); }
};

/// The player wants to buy the item: a price button, or an ad tile after a watched ad.
class ShopItemPayClicked final : public IShopEvent {
public:
    std::optional<protomodel::shop::ShopItemConfig> ShopItemConfig;

    ShopItemPayClicked& SetConfig(protomodel::shop::ShopItemConfig config) {
        ShopItemConfig = std::move(config);
        return *this;
    }
    void Reset() override { ShopItemConfig.reset(); }
};

/// A shop item was bought and granted.
class ShopItemSuccessfullyPurchased final : public IShopEvent {
public:
    void Reset() override {}
};

/// The shop window was closed.
class ShopClosed final : public IShopEvent {
public:
    void Reset() override {}
};

using ShopEventTypes = base::EventTypes<ShopCategoryChanged, ShopItemClicked, ShopItemPayClicked,
                                        ShopItemSuccessfullyPurchased, ShopClosed>;

using ShopDispatcher = base::Dispatcher<IShopEvent>;

} // namespace monetization
