/*
 * Carries a purchase from the tap to the reward. Purchase and the pay-click handler both go
 * through Buy, which asks for confirmation, puts up the waiting window and then takes one of two
 * paths: items with a productId go to the store, whose answer arrives in a callback, and the rest
 * are bought from the server and awaited. Both paths take the waiting window down, announce a
 * success on the shop's bus and send analytics. A PurchaseRecord shared with the store callback
 * holds what must outlive Buy.
 */
#include "monetization/shop/ShopController.h"

#include "base/Log.h"
#include "core/analytics/AnalyticsEventNames.h"
#include "core/analytics/AnalyticsParameterNames.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/windows/IUIService.h"
#include "monetization/purchasing/IIAPManager.h"
#include "monetization/shop/CurrencyNames.h"
#include "monetization/tickets/IBuyCurrencyViewController.h"
#include "platform/scene/Scene.h"
#include "rules/items/CurrencyItem.h"
#include "rules/items/ItemParser.h"
#include "rules/server/IServer.h"

#include <limits>

namespace monetization {
namespace {

using Names = core::AnalyticsEventNames;
using Keys = core::AnalyticsParameterNames;

// Keeps the low 32 bits and reads them as signed, so a large amount wraps instead of clamping:
// 4294967301 becomes 5 and 2147483648 becomes -2147483648.
std::int32_t CutTo32Bits(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

} // namespace

ShopController::ShopController(std::shared_ptr<IIAPManager> iapManager, std::shared_ptr<rules::IServer> server,
                               std::shared_ptr<core::IAnalyticsService> analyticsService,
                               std::shared_ptr<core::IUIService> uiService, FindBuyCurrency findBuyCurrency)
    : _dispatcher("ShopDispatcher", ShopEventTypes{}), _iapManager(std::move(iapManager)), _server(std::move(server)),
      _analyticsService(std::move(analyticsService)), _uiService(std::move(uiService)),
      _findBuyCurrency(std::move(findBuyCurrency)) {
    _dispatcher.Subscribe<ShopItemPayClicked>(
        *this, [this](ShopItemPayClicked& event) { return OnShopItemPayClicked(event); });
}

base::Task<bool> ShopController::Purchase(std::string shopItemId) {
    co_return co_await Buy(std::move(shopItemId)) == Outcome::WentAhead;
}

// Declined means the player said no, Refused that the purchase failed; the pay-click handler
// offers currency just after a Refused. An exception from the server passes through to the caller.
base::Task<ShopController::Outcome> ShopController::Buy(std::string shopItemId) {
    auto record = std::make_shared<PurchaseRecord>();
    record->itemConfig = _server->Config()->shopItems.At(shopItemId);
    const auto& item = record->itemConfig;
    // A price below 1 skips the confirmation, so an item without a currency price goes straight
    // on.
    if (item.currencyPrice >= 1 && !co_await _uiService->ShowPurchaseConfirmationWindow(shopItemId, item)) {
        co_return Outcome::Declined;
    }
    // Success is assumed up front, because Buy does not wait for the store. The flag is false at
    // the store path's return only if the store refused before PurchaseItem returned; a later
    // answer no longer changes the outcome, so WentAhead on that path can mean that the payment is
    // still open.
    record->purchaseSuccess = true;
    const bool storeItem = !item.productId.empty();
    record->waitingWindow = co_await _uiService->ShowWaitingWindow();

    if (storeItem) {
        // The callback may come long after this answer; the record lives as long as it does.
        _iapManager->PurchaseItem(shopItemId, [this, record](rules::PurchaseResult result, const rules::ItemList&) {
            OnStoreAnswer(*record, result);
        });
        co_return record->purchaseSuccess ? Outcome::WentAhead : Outcome::Refused;
    }

    rules::PurchaseResponse response;
    try {
        response = co_await _server->Purchase(shopItemId, std::nullopt);
    } catch (...) {
        // A failed purchase must not leave the game blocked behind the waiting window.
        DestroyWaitingWindow(*record);
        throw;
    }
    // The window goes before the result is looked at, so it covers neither a refusal nor the
    // reward window.
    DestroyWaitingWindow(*record);
    if (response.result != rules::PurchaseResult::Success) {
        record->purchaseSuccess = false;
        _uiService->HidePurchaseConfirmationWindow();
        co_return Outcome::Refused;
    }
    SendSpendVirtualCurrencyAnalyticsEvent(item);
    co_await _dispatcher.Invoke(_dispatcher.Get<ShopItemSuccessfullyPurchased>());
    co_await _uiService->ShowRewardWindow(response.items);
    co_return Outcome::WentAhead;
}

void ShopController::OnStoreAnswer(PurchaseRecord& record, rules::PurchaseResult result) {
    DestroyWaitingWindow(record);
    if (result == rules::PurchaseResult::Success) {
        // This is a plain callback that cannot await, so the event's task is let go; the server
        // path waits for the listeners before it shows the reward.
        base::Forget(_dispatcher.Invoke(_dispatcher.Get<ShopItemSuccessfullyPurchased>()));
        SendPurchaseAnalyticsEvent(record.itemConfig);
        return;
    }
    record.purchaseSuccess = false;
}

void ShopController::DestroyWaitingWindow(PurchaseRecord& record) {
    QQuickItem* window = record.waitingWindow;
    // Forgetting the window first makes a second call do nothing. The QPointer is also null if the
    // window was already deleted elsewhere.
    record.waitingWindow = nullptr;
    if (window == nullptr) {
        return;
    }
    if (auto* scene = scene::Scene::Of(window)) {
        scene->Destroy(window);
    } else {
        window->deleteLater();
    }
}

ProductPrice ShopController::GetPrice(const std::string& shopItemId) {
    return _iapManager->GetPrice(shopItemId);
}

void ShopController::OnConfirm() {
    base::Forget(_uiService->ShowShopWindow(CategoryHardId, core::TransitionSource::FromShop));
}

base::Task<> ShopController::OnShopItemPayClicked(ShopItemPayClicked& event) {
    // The bus keeps the event unreset until this handler ends.
    const auto& item = event.ShopItemConfig.value();
    const Outcome outcome = co_await Buy(item.id);
    if (outcome == Outcome::Refused && ShortOfPopcorn(item) && _findBuyCurrency) {
        if (auto buyCurrency = _findBuyCurrency()) {
            base::Forget(buyCurrency->Show());
        }
    }
    // Sent for each outcome, a declined one too, but not when Buy throws.
    _analyticsService->SendEvent(Names::ShopItemClicked, {{Keys::ShopItemId, item.id}});
}

// True when a soft-currency item costs more than the player has. With a price of 50, a balance of
// 49 is short and 50 is not; a missing profile or balance counts as short. Store items and other
// currencies give false.
bool ShopController::ShortOfPopcorn(const protomodel::shop::ShopItemConfig& item) const {
    if (!item.productId.empty() || item.currency != protomodel::Common::CurrencyId::Soft) {
        return false;
    }
    const auto* profile = _server->Profile();
    const auto* balance = profile ? profile->currencies.TryGet(static_cast<int>(item.currency)) : nullptr;
    return balance == nullptr || *balance < item.currencyPrice;
}

void ShopController::SendSpendVirtualCurrencyAnalyticsEvent(const protomodel::shop::ShopItemConfig& item) {
    _analyticsService->SendEvent(Names::SpendVirtualCurrency, {{Keys::ShopItemId, item.id},
                                                               {Keys::Currency, CurrencyMemberName(item.currency)},
                                                               {Keys::Value, item.currencyPrice}});
    SendCurrencyGainedAnalyticsEvent(item);
}

void ShopController::SendPurchaseAnalyticsEvent(const protomodel::shop::ShopItemConfig& item) {
    _analyticsService->SendEvent(Names::ShopItemPurchased, {{Keys::ShopItemId, item.id}});
    SendCurrencyGainedAnalyticsEvent(item);
}

void ShopController::SendCurrencyGainedAnalyticsEvent(const protomodel::shop::ShopItemConfig& item) {
    // What the catalogue says the item gives, not what the server added.
    for (const auto& parsed : rules::ItemParser::Parse(item.item, _server->Config())) {
        // One item text can give several things; those that are not currency send nothing.
        const auto* currency = dynamic_cast<const rules::CurrencyItem*>(parsed.get());
        if (currency == nullptr) {
            continue;
        }
        _analyticsService->SendEvent(Names::CurrencyGained,
                                     {{Keys::Currency, CurrencyMemberName(currency->currencyId())},
                                      {Keys::Value, CutTo32Bits(currency->Amount())}});
    }
}

} // namespace monetization
