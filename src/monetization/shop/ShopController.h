#pragma once

#include "base/Container.h"
#include "base/LifetimeBound.h"
#include "base/Listener.h"
#include "monetization/shop/IShopController.h"
#include "rules/Messages.h"

#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <memory>

namespace core {
class IAnalyticsService;
class IUIService;
} // namespace core
namespace rules {
class IServer;
}

namespace monetization {

class IBuyCurrencyViewController;
class IIAPManager;

/// Runs every shop purchase by shop item id: for currency, for a watched ad (a free item) and for real money
/// through the store, and sends the shop's analytics.
///
/// A tile's purchase that the player cannot pay for in popcorn opens the buy-currency window, as every other place
/// that sells for popcorn does; callers of Purchase decide that for themselves.
class ShopController final : public IShopController, public base::Listener, public base::LifetimeBound {
public:
    using Inject = base::Deps<IIAPManager, rules::IServer, core::IAnalyticsService, core::IUIService>;
    /// Finds the buy-currency window's controller when it is wanted: that controller buys through this one, so it
    /// cannot be handed over when this one is made.
    using FindBuyCurrency = std::function<std::shared_ptr<IBuyCurrencyViewController>()>;

    static constexpr const char* CategoryHardId = "Hard";

    ShopController(std::shared_ptr<IIAPManager> iapManager, std::shared_ptr<rules::IServer> server,
                   std::shared_ptr<core::IAnalyticsService> analyticsService,
                   std::shared_ptr<core::IUIService> uiService, FindBuyCurrency findBuyCurrency = {});

    ShopDispatcher& Dispatcher() override { return _dispatcher; }
    base::Task<bool> Purchase(std::string shopItemId) override;
    ProductPrice GetPrice(const std::string& shopItemId) override;

    /// Opens the shop on the tickets' category.
    void OnConfirm();

private:
    struct PurchaseRecord {
        QPointer<QQuickItem> waitingWindow;
        bool purchaseSuccess = false;
        protomodel::shop::ShopItemConfig itemConfig;
    };
    enum class Outcome { Declined, Refused, WentAhead };

    base::Task<Outcome> Buy(std::string shopItemId);
    base::Task<> OnShopItemPayClicked(ShopItemPayClicked& event);
    bool ShortOfPopcorn(const protomodel::shop::ShopItemConfig& item) const;
    void OnStoreAnswer(PurchaseRecord& record, rules::PurchaseResult result);
    static void DestroyWaitingWindow(PurchaseRecord& record);

    void SendSpendVirtualCurrencyAnalyticsEvent(const protomodel::shop::ShopItemConfig& item);
    void SendPurchaseAnalyticsEvent(const protomodel::shop::ShopItemConfig& item);
    void SendCurrencyGainedAnalyticsEvent(const protomodel::shop::ShopItemConfig& item);

    ShopDispatcher _dispatcher;
    std::shared_ptr<IIAPManager> _iapManager;
    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<core::IAnalyticsService> _analyticsService;
    std::shared_ptr<core::IUIService> _uiService;
    FindBuyCurrency _findBuyCurrency;
};

} // namespace monetization
