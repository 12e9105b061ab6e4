/*
 * Places items into a row's tiles, with _state recording how full the row is. CanAddSlot reads it,
 * InitSlot advances it and Clear sets it back. OnEnabled hides the tiles and a tile's Init shows
 * it again, so a row has to be enabled before it is filled.
 */
#include "monetization/shop/ShopItemView.h"

namespace monetization {

using SlotSize = protomodel::shop::ShopSlotSize;

void ShopItemView::OnEnabled() {
    for (auto* slot : {_normalSlot, _smallSlot1, _smallSlot2}) {
        slot->Object()->setVisible(false);
    }
}

bool ShopItemView::CanAddSlot(const protomodel::shop::ShopItemConfig& item) const {
    if (item.slotSize == SlotSize::Normal) {
        return _state == State::None;
    }
    if (item.slotSize == SlotSize::Small) {
        return _state == State::None || _state == State::SmallSlot1;
    }
    return false;
}

base::Task<> ShopItemView::InitSlot(protomodel::shop::ShopItemConfig item, std::shared_ptr<assets::SpriteAtlas> atlas,
                                    ShopDispatcher& dispatcher, const protomodel::config::MetaConfig& config,
                                    std::shared_ptr<IAdsService> adsService,
                                    std::shared_ptr<IShopController> shopController) {
    // Room is not checked here: a small item on a full row would set up the second small tile
    // again, so callers ask CanAddSlot first.
    ShopItemSlot* slot = nullptr;
    State next = _state;
    if (item.slotSize == SlotSize::Normal) {
        slot = _normalSlot;
        next = State::BigSlot;
    } else if (_state == State::None) {
        slot = _smallSlot1;
        next = State::SmallSlot1;
    } else {
        slot = _smallSlot2;
        next = State::SmallSlot2;
    }
    co_await slot->Init(item, std::move(atlas), dispatcher, config, std::move(adsService), std::move(shopController));
    // Set after the wait, so a tile whose Init throws does not count as filled.
    _state = next;
}

void ShopItemView::Clear() {
    _state = State::None;
    for (auto* slot : {_normalSlot, _smallSlot1, _smallSlot2}) {
        slot->Clear();
    }
}

} // namespace monetization
