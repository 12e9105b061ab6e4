/*
 * Shows the player's part-ticket count and sets up the ad tile that goes with it. Init stores the
 * server, which UpdateProgress reads, and draws the count before it looks at the tile, so a
 * missing tile does not stop the count.
 */
#include "menus/main_menu/FreeTicketsForAdView.h"

#include "base/Log.h"
#include "menus/main_menu/MenuTexts.h"
#include "monetization/shop/IShopItemSlot.h"
#include "rules/server/IServer.h"

namespace menus {

base::Task<> FreeTicketsForAdView::Init(protomodel::shop::ShopItemConfig item,
                                        base::Dispatcher<monetization::IShopEvent>& shopBus,
                                        std::shared_ptr<rules::IServer> server,
                                        std::shared_ptr<monetization::IAdsService> adsService,
                                        std::shared_ptr<monetization::IShopController> shopController,
                                        base::CancellationToken) {
    _server = std::move(server);
    _server->Subscribe<rules::ProfileChangedEvent>(*this, [this](rules::ProfileChangedEvent&) { UpdateProgress(); });
    UpdateProgress();

    // The cast gives null both for a tile that was not bound and for a component that is no shop
    // tile.
    auto* slot = dynamic_cast<monetization::IShopItemSlot*>(_shopItemSlot);
    if (slot == nullptr) {
        base::log::Error("[FreeTicketsForAdView:Init] no shop tile for the shop item {}", item.id);
        _shopItemSlotHolder->SetActive(false);
        co_return;
    }
    co_await slot->Init(item, nullptr, shopBus, *_server->Config(), std::move(adsService), std::move(shopController));
}

void FreeTicketsForAdView::UpdateProgress() {
    const protomodel::player::Profile* profile = _server->Profile();
    // Without a profile the count reads 0 of 10; with seven parts the term receives 7 and 10.
    const int parts = profile != nullptr ? profile->partTicketsAmount : 0;
    ShowFormatted(*_progressText, _terms.get(), ProgressTerm,
                  {QString::number(parts), QString::number(PartsPerTicket)});
}

} // namespace menus
