#pragma once

#include "base/Task.h"
#include "model/proto/config/config.pm.h"
#include "monetization/ads/AdReadiness.h"
#include "monetization/shop/BuyButton.h"
#include "monetization/shop/IShopItemSlot.h"
#include "monetization/shop/ShopEvents.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"
#include "rules/items/Item.h"

#include <memory>

namespace assets {
class SpriteAtlas;
}

namespace monetization {

class IAdsService;
class IShopController;

/// A shop tile for one item: its amount, its icon and its price button. A tile whose item has an ad unit shows a
/// rewarded ad on any click and asks to buy the item only once the ad was watched; it never buys by itself. Its price
/// button shows whether an ad is ready, and a tap on the tile while none is asks the network for one again.
class ShopItemSlot : public scene::Component, public IShopItemSlot {
    Q_OBJECT
    Q_PROPERTY(scene::Picture* icon MEMBER _icon REQUIRED)
    Q_PROPERTY(scene::Button* itemButton MEMBER _itemButton REQUIRED)
    Q_PROPERTY(scene::Label* nameText MEMBER _nameText REQUIRED)
    Q_PROPERTY(monetization::BuyButton* payButton MEMBER _payButton REQUIRED)

public:
    using Component::Component;

    /// Sets the tile up for one item, again for another one when the shop reuses it.
    base::Task<> Init(const protomodel::shop::ShopItemConfig& item, std::shared_ptr<assets::SpriteAtlas> atlas,
                      ShopDispatcher& dispatcher, const protomodel::config::MetaConfig& config,
                      std::shared_ptr<IAdsService> adsService,
                      std::shared_ptr<IShopController> shopController) override;
    /// "+" and the amount of the first thing the item gives.
    virtual void SetName(const protomodel::shop::ShopItemConfig& item, const protomodel::config::MetaConfig& config);
    /// Nothing to let go of: the rows call it when they are emptied.
    void Clear() {}

    const protomodel::shop::ShopItemConfig& Item() const { return _shopItemConfig; }

protected:
    void SetIcon(const protomodel::shop::ShopItemConfig& item, const std::shared_ptr<assets::SpriteAtlas>& atlas);
    void OnPriceButtonClicked();
    void OnItemClicked();
    void ShowAd();
    base::Task<> ShowAdAsync();

    scene::Picture* _icon = nullptr;
    scene::Button* _itemButton = nullptr;
    scene::Label* _nameText = nullptr;
    BuyButton* _payButton = nullptr;
    protomodel::shop::ShopItemConfig _shopItemConfig;
    ShopDispatcher* _dispatcher = nullptr;
    std::shared_ptr<IAdsService> _adsService;
    std::shared_ptr<IShopController> _shopController;
    AdReadiness _adReadiness;
};

/// The offer tile: a tile that also shows the counts and icons of the first two things the offer gives, under a
/// localised name.
class ShopOfferSlot : public ShopItemSlot {
    Q_OBJECT
    Q_PROPERTY(scene::Label* item1CountText MEMBER _item1CountText REQUIRED)
    Q_PROPERTY(scene::Label* item2CountText MEMBER _item2CountText REQUIRED)
    Q_PROPERTY(scene::Picture* item1Icon MEMBER _item1Icon REQUIRED)
    Q_PROPERTY(scene::Picture* item2Icon MEMBER _item2Icon REQUIRED)

public:
    using ShopItemSlot::ShopItemSlot;

    /// Fails when the offer's item text gives fewer than two things.
    base::Task<> Init(const protomodel::shop::ShopItemConfig& item, std::shared_ptr<assets::SpriteAtlas> atlas,
                      ShopDispatcher& dispatcher, const protomodel::config::MetaConfig& config,
                      std::shared_ptr<IAdsService> adsService,
                      std::shared_ptr<IShopController> shopController) override;
    void SetName(const protomodel::shop::ShopItemConfig& item, const protomodel::config::MetaConfig& config) override;

private:
    base::Task<> SetItemIcon(std::shared_ptr<const rules::Item> item, scene::Picture* image);

    scene::Label* _item1CountText = nullptr;
    scene::Label* _item2CountText = nullptr;
    scene::Picture* _item1Icon = nullptr;
    scene::Picture* _item2Icon = nullptr;
};

} // namespace monetization
