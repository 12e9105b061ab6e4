/*
 * Connects the shop window's tabs and item list to the shop controller's dispatcher and closes the
 * window once. Construct stores the services, Init passes them on to the two child views and picks
 * the starting category, and the back button goes through ReturnBack to Close. Init reads the
 * server and the controller at once, so Construct has to come first.
 */
#include "monetization/shop/ShopView.h"

#include "core/analytics/AnalyticsEventNames.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/assets/IAssetUnloader.h"
#include "monetization/shop/IShopController.h"
#include "monetization/shop/ShopCategoriesView.h"
#include "monetization/shop/ShopItemsView.h"
#include "rules/server/IServer.h"

namespace monetization {

ShopView::~ShopView() = default;

void ShopView::Construct(std::shared_ptr<IShopController> shopController, std::shared_ptr<rules::IServer> server,
                         std::shared_ptr<core::IAssetUnloader> unloader,
                         std::shared_ptr<core::IAnalyticsService> analytics, std::shared_ptr<IAdsService> adsService,
                         std::shared_ptr<core::IUIService> uiService) {
    _shopController = std::move(shopController);
    _server = std::move(server);
    _unloader = std::move(unloader);
    _analytics = std::move(analytics);
    _adsService = std::move(adsService);
    _uiService = std::move(uiService);
}

void ShopView::Init(std::string shopCategoryId, core::TransitionSource source) {
    const auto& config = *_server->Config();
    // Only an arrival from the top bar or the story may have its category replaced; other sources
    // keep the id they passed. If no category is active, the id becomes empty.
    const bool fallsBack = source == core::TransitionSource::FromTopBar || source == core::TransitionSource::FromStory;
    if (fallsBack && !ShopCategoriesView::CheckCategoryForItems(shopCategoryId, config.shopItems)) {
        shopCategoryId = ShopCategoriesView::CheckFirstActiveCategory(config.shopItems).value_or("");
    }
    _categoriesView->Init(config, _shopController->Dispatcher());
    _itemsView->Init(_shopController->Dispatcher(), _server, _unloader, _adsService, _shopController);
    // Selected last, when both views already have the dispatcher.
    _categoriesView->SelectCategory(shopCategoryId);
    _backButton->OnClick(this, [this] { ReturnBack(); });
}

void ShopView::ReturnBack() {
    if (!_closing) {
        // Set before Close starts, so a second press while Close is suspended does nothing.
        _closing = true;
        base::Forget(Close());
    }
}

base::Task<> ShopView::Close() {
    auto& dispatcher = _shopController->Dispatcher();
    // Awaited so that the unloader is disposed only after the ShopClosed dispatch has completed.
    co_await dispatcher.Invoke(dispatcher.Get<ShopClosed>());
    _unloader->Dispose();
    _analytics->SendEvent(core::AnalyticsEventNames::MenuButtonClicked);
    Destroy();
}

} // namespace monetization
