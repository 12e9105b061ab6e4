/*
 * Declares a row whose State value decides which of its tiles the next item takes.
 */
#pragma once

#include "monetization/shop/ShopItemSlot.h"

namespace monetization {

/// One row of the shop's item list: one normal tile, or up to two small ones.
class ShopItemView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(monetization::ShopItemSlot* normalSlot MEMBER _normalSlot REQUIRED)
    Q_PROPERTY(monetization::ShopItemSlot* smallSlot1 MEMBER _smallSlot1 REQUIRED)
    Q_PROPERTY(monetization::ShopItemSlot* smallSlot2 MEMBER _smallSlot2 REQUIRED)

public:
    // The values name the last tile filled: two small items go None, SmallSlot1, SmallSlot2, and
    // one normal item goes None, BigSlot. SmallSlot2 and BigSlot both mean full.
    enum class State { None = 0, SmallSlot1 = 1, SmallSlot2 = 2, BigSlot = 3 };

    using Component::Component;

    base::Task<> InitSlot(protomodel::shop::ShopItemConfig item, std::shared_ptr<assets::SpriteAtlas> atlas,
                          ShopDispatcher& dispatcher, const protomodel::config::MetaConfig& config,
                          std::shared_ptr<IAdsService> adsService, std::shared_ptr<IShopController> shopController);
    // An item of a size other than Normal or Small is turned away.
    bool CanAddSlot(const protomodel::shop::ShopItemConfig& item) const;
    void Clear();

    State Fill() const { return _state; }

protected:
    void OnEnabled() override;

private:
    ShopItemSlot* _normalSlot = nullptr;
    ShopItemSlot* _smallSlot1 = nullptr;
    ShopItemSlot* _smallSlot2 = nullptr;
    State _state = State::None;
};

} // namespace monetization
