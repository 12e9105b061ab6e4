/*
 * Declares the controller that opens the buy-currency window and later clears up after it. Show
 * can run more than once, and its windows share the controller's one asset unloader, which OnClose
 * disposes.
 */
#pragma once

#include "base/Container.h"
#include "base/LifetimeBound.h"
#include "monetization/tickets/IBuyCurrencyViewController.h"

#include <memory>

namespace core {
class IAssetProvider;
class IAssetUnloader;
} // namespace core
namespace rules {
class IServer;
}
namespace scene {
class Window;
}

namespace monetization {

class IAdsService;
class IDailyRewardsController;
class IShopController;

/// Opens the buy-currency window "BuyPopcornView"; the back button of any open one closes them all.
class BuyCurrencyViewController final : public IBuyCurrencyViewController, public base::LifetimeBound {
public:
    // Serves as the asset address and as the window's name in the error messages.
    static constexpr const char* WindowAddress = "BuyPopcornView";

    using Inject = base::Deps<rules::IServer, IAdsService, IShopController, IDailyRewardsController,
                              core::IAssetProvider, core::IAssetUnloader, scene::Window>;

    // The parameters follow the order of the Inject list.
    BuyCurrencyViewController(std::shared_ptr<rules::IServer> server, std::shared_ptr<IAdsService> adsService,
                              std::shared_ptr<IShopController> shopController,
                              std::shared_ptr<IDailyRewardsController> dailyRewardsController,
                              std::shared_ptr<core::IAssetProvider> assetProvider,
                              std::shared_ptr<core::IAssetUnloader> assetUnloader,
                              std::shared_ptr<scene::Window> window);

    // Completes when the view's set-up has finished, not when the window closes. Throws
    // std::runtime_error if the template is missing or holds no BuyTicketsView.
    base::Task<> Show(base::CancellationToken token = {}) override;
    // Runs when a window's back button is pressed, through the callback given to its view.
    void OnClose();

private:
    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<IAdsService> _adsService;
    std::shared_ptr<IShopController> _shopController;
    std::shared_ptr<IDailyRewardsController> _dailyRewardsController;
    std::shared_ptr<core::IAssetProvider> _assetProvider;
    std::shared_ptr<core::IAssetUnloader> _assetUnloader;
    std::shared_ptr<scene::Window> _window;
};

} // namespace monetization
