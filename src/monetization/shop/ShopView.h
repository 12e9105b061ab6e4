/*
 * Declares the shop window's component, which receives its services through Construct and its
 * starting category through Init. The template supplies the child views and the back button as
 * required properties. Closing runs from ReturnBack into the private Close, with a flag to keep it
 * from running twice.
 */
#pragma once

#include "base/Container.h"
#include "base/Task.h"
#include "core/windows/IShopView.h"
#include "monetization/shop/ShopCategoriesView.h"
#include "monetization/shop/ShopItemsView.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"

#include <memory>

namespace core {
class IAnalyticsService;
class IAssetUnloader;
class IUIService;
} // namespace core
namespace rules {
class IServer;
}

namespace monetization {

class IAdsService;
class IShopController;

/// The shop window: category tabs, the offer and the item list, balance counters and a back button that closes it.
class ShopView : public scene::Component, public core::IShopView {
    Q_OBJECT
    Q_PROPERTY(monetization::ShopCategoriesView* categoriesView MEMBER _categoriesView REQUIRED)
    Q_PROPERTY(monetization::ShopItemsView* itemsView MEMBER _itemsView REQUIRED)
    Q_PROPERTY(scene::Button* backButton MEMBER _backButton REQUIRED)

public:
    using Inject = base::Deps<IShopController, rules::IServer, core::IAssetUnloader, core::IAnalyticsService,
                              IAdsService, core::IUIService>;

    using Component::Component;
    ~ShopView() override;

    // The parameters follow the order of the Inject list, so a change to one needs the same change
    // in the other.
    void Construct(std::shared_ptr<IShopController> shopController, std::shared_ptr<rules::IServer> server,
                   std::shared_ptr<core::IAssetUnloader> unloader, std::shared_ptr<core::IAnalyticsService> analytics,
                   std::shared_ptr<IAdsService> adsService, std::shared_ptr<core::IUIService> uiService);

    // The id is taken by value because it may be replaced by the first active category.
    void Init(std::string shopCategoryId, core::TransitionSource source) override;
    // Starts the closing without waiting for it; further calls are ignored.
    void ReturnBack();

    ShopCategoriesView* Categories() const { return _categoriesView; }
    ShopItemsView* Items() const { return _itemsView; }

private:
    // Ends by destroying this view, so nothing may use the view after it completes.
    base::Task<> Close();

    // Filled in by the template through the properties above; null until then, and Init uses all
    // three unchecked.
    ShopCategoriesView* _categoriesView = nullptr;
    ShopItemsView* _itemsView = nullptr;
    scene::Button* _backButton = nullptr;
    std::shared_ptr<IShopController> _shopController;
    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<core::IAssetUnloader> _unloader;
    std::shared_ptr<core::IAnalyticsService> _analytics;
    std::shared_ptr<IAdsService> _adsService;
    std::shared_ptr<core::IUIService> _uiService;
    // Goes from false to true once and is not reset.
    bool _closing = false;
};

} // namespace monetization
