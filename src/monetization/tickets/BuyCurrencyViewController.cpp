/*
 * Loads the buy-currency window's template, places an instance as a modal on the Windows layer and
 * waits for its BuyTicketsView to set itself up. Template and instance are both registered with
 * the asset unloader. OnClose, handed to the view as its close callback, disposes that unloader.
 */
#include "monetization/tickets/BuyCurrencyViewController.h"

#include "core/assets/IAssetProvider.h"
#include "core/assets/IAssetUnloader.h"
#include "monetization/shop/IShopController.h"
#include "monetization/tickets/BuyTicketsView.h"
#include "platform/assets/Template.h"
#include "platform/scene/Window.h"

#include <stdexcept>

namespace monetization {

BuyCurrencyViewController::BuyCurrencyViewController(std::shared_ptr<rules::IServer> server,
                                                     std::shared_ptr<IAdsService> adsService,
                                                     std::shared_ptr<IShopController> shopController,
                                                     std::shared_ptr<IDailyRewardsController> dailyRewardsController,
                                                     std::shared_ptr<core::IAssetProvider> assetProvider,
                                                     std::shared_ptr<core::IAssetUnloader> assetUnloader,
                                                     std::shared_ptr<scene::Window> window)
    : _server(std::move(server)), _adsService(std::move(adsService)), _shopController(std::move(shopController)),
      _dailyRewardsController(std::move(dailyRewardsController)), _assetProvider(std::move(assetProvider)),
      _assetUnloader(std::move(assetUnloader)), _window(std::move(window)) {}

base::Task<> BuyCurrencyViewController::Show(base::CancellationToken token) {
    auto windowTemplate = co_await _assetProvider->GetAssetAsync<assets::Template>(WindowAddress, token);
    // Registered before the cancellation check, so a template that arrives after the caller gave
    // up is still known to the unloader.
    if (windowTemplate) {
        _assetUnloader->AddResource(windowTemplate);
    }
    // Tested before the missing template: a cancelled load returns quietly, and a null template is
    // an error only when nobody cancelled.
    if (token.IsCancelled()) {
        co_return;
    }
    if (!windowTemplate) {
        throw std::runtime_error(std::string("The window \"") + WindowAddress + "\" could not be loaded");
    }
    auto& canvas = _window->GetCanvas();
    QQuickItem* window =
        _window->GetScene().Instantiate(windowTemplate->Component(), canvas.LayerItem(scene::Layer::Windows));
    canvas.PlaceModal(window, scene::Layer::Windows);
    // Attached before the view is looked up, so the unloader knows the instance even when the
    // lookup throws.
    _assetUnloader->AttachInstance(window);
    // findChild searches the window's descendants and not the window itself, so the view must sit
    // below the root object.
    auto* view = window->findChild<BuyTicketsView*>();
    if (view == nullptr) {
        throw std::runtime_error(std::string("The window \"") + WindowAddress + "\" has no BuyTicketsView");
    }
    // Cancelling during this wait ends in OperationCancelled from the view, with the window
    // already placed. The callback captures this, so the controller must live as long as the view
    // may call it.
    co_await view->Init(_shopController->Dispatcher(), _server, _adsService, _shopController, _dailyRewardsController,
                        token, [this] { OnClose(); });
}

void BuyCurrencyViewController::OnClose() {
    _assetUnloader->Dispose();
}

} // namespace monetization
