/*
 * Declares the content of the buy-currency window, whose parts come from the template and whose
 * data comes through Init. The required parts are used unchecked, while the optional ones are
 * tested for null first.
 */
#pragma once

#include "monetization/shop/ShopItemSlot.h"
#include "monetization/tickets/DailyRewardsView.h"
#include "monetization/tickets/IBuyTicketsView.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"

namespace monetization {

/// The buy-currency window's content; the ad tile and the daily panel are optional parts of its template.
class BuyTicketsView : public scene::Component, public IBuyTicketsView {
    Q_OBJECT
    Q_PROPERTY(scene::Button* backButton MEMBER _backButton REQUIRED)
    Q_PROPERTY(monetization::ShopOfferSlot* shopOfferSlot MEMBER _shopOfferSlot REQUIRED)
    Q_PROPERTY(monetization::DailyRewardsView* dailyRewardsView MEMBER _dailyRewardsView)
    Q_PROPERTY(monetization::ShopItemSlot* adsOfferSlot MEMBER _adsOfferSlot)

public:
    // Key of the ad tile's item in the catalogue's shopItems; looked up only when the template has
    // that tile.
    static constexpr const char* AdsOfferItemId = "soft_xs_2";

    using Component::Component;

    // Completes when the slots are set up, and throws OperationCancelled if the token is cancelled
    // first.
    base::Task<> Init(ShopDispatcher& dispatcher, std::shared_ptr<rules::IServer> server,
                      std::shared_ptr<IAdsService> adsService, std::shared_ptr<IShopController> shopController,
                      std::shared_ptr<IDailyRewardsController> dailyRewardsController, base::CancellationToken token,
                      std::function<void()> onClose) override;
    // Shows and starts the daily panel if the controller is enabled, otherwise hides it.
    void InitDailyRewards(std::shared_ptr<IDailyRewardsController> controller, base::CancellationToken token);
    void OnCloseClicked();

private:
    scene::Button* _backButton = nullptr;
    ShopOfferSlot* _shopOfferSlot = nullptr;
    // This and the ad tile stay null when the template leaves them out.
    DailyRewardsView* _dailyRewardsView = nullptr;
    ShopItemSlot* _adsOfferSlot = nullptr;
    std::function<void()> _onClose;
};

} // namespace monetization
