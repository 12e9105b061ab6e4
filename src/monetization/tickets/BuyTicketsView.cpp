/*
 * Fills the buy-currency window: the back button, the daily rewards panel, the catalogue's offer
 * and the ad tile. Init starts the slots' set-ups together and waits until they finish or the
 * token is cancelled. The back button only calls the onClose callback, so closing is left to
 * whoever passed it.
 */
#include "monetization/tickets/BuyTicketsView.h"

#include "monetization/ads/Cancellable.h"
#include "monetization/shop/ShopItemSlot.h"
#include "monetization/tickets/DailyRewardsView.h"
#include "monetization/tickets/IDailyRewardsController.h"
#include "rules/server/IServer.h"

namespace monetization {
namespace {

// Takes both arguments by value because it can outlive the Init call that started it; references
// to Init's locals would then dangle.
base::Task<> SetUpAll(std::vector<base::Task<>> setUps, base::CompletionSource<bool> done) {
    co_await base::WhenAll(std::move(setUps));
    done.SetResult(true);
}

} // namespace

base::Task<> BuyTicketsView::Init(ShopDispatcher& dispatcher, std::shared_ptr<rules::IServer> server,
                                  std::shared_ptr<IAdsService> adsService,
                                  std::shared_ptr<IShopController> shopController,
                                  std::shared_ptr<IDailyRewardsController> dailyRewardsController,
                                  base::CancellationToken token, std::function<void()> onClose) {
    _onClose = std::move(onClose);
    // Removes earlier handlers so that after a repeated Init one press still makes one call.
    _backButton->RemoveClickHandlers();
    _backButton->OnClick(this, [this] { OnCloseClicked(); });
    InitDailyRewards(dailyRewardsController, token);

    const auto& config = *server->Config();
    // Takes the first visible Offer item in the map's order: if A is hidden and B and C are
    // visible offers, B is shown.
    const protomodel::shop::ShopItemConfig* offer = nullptr;
    for (const auto& [id, item] : config.shopItems) {
        if (item.slotSize == protomodel::shop::ShopSlotSize::Offer && !item.hidden) {
            offer = &item;
            break;
        }
    }
    std::vector<base::Task<>> setUps;
    // Without an offer the slot is hidden and gets no set-up.
    _shopOfferSlot->Object()->setVisible(offer != nullptr);
    if (offer != nullptr) {
        setUps.push_back(_shopOfferSlot->Init(*offer, nullptr, dispatcher, config, adsService, shopController));
    }
    if (_adsOfferSlot != nullptr) {
        setUps.push_back(_adsOfferSlot->Init(config.shopItems.At(AdsOfferItemId), nullptr, dispatcher, config,
                                             adsService, shopController));
    }
    // The set-ups go on when the caller's token ends its wait.
    base::CompletionSource<bool> done;
    base::Forget(SetUpAll(std::move(setUps), done));
    // A false result becomes an exception, so the caller can tell an abandoned wait from a
    // finished set-up.
    if (!co_await AwaitUnlessCancelled(done, token)) {
        throw base::OperationCancelled();
    }
}

void BuyTicketsView::InitDailyRewards(std::shared_ptr<IDailyRewardsController> controller,
                                      base::CancellationToken token) {
    if (_dailyRewardsView == nullptr) {
        return;
    }
    // A null controller counts as disabled. The state is read once, so a controller enabled later
    // does not bring up the panel until this runs again.
    const bool enabled = controller && controller->IsEnabled();
    _dailyRewardsView->Object()->setVisible(enabled);
    if (enabled) {
        _dailyRewardsView->Init(std::move(controller), std::move(token));
    }
}

void BuyTicketsView::OnCloseClicked() {
    // Calling an empty std::function would throw, so a view given no callback ignores the press.
    if (_onClose) {
        _onClose();
    }
}

} // namespace monetization
