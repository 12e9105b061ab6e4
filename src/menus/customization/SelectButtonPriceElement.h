#pragma once

#include "base/Task.h"
#include "model/proto/shop/shop.pm.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"

#include <memory>
#include <string>

namespace monetization {
class IShopController;
}
namespace rules {
class IServer;
}

namespace menus {

class CustomizationAssets;

/// The price on the skin action button's buy look: the currency price with its currency's icon, or the store price.
class SelectButtonPriceElement : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Label* priceText MEMBER _priceText REQUIRED)
    Q_PROPERTY(scene::Picture* priceImage MEMBER _priceImage REQUIRED)

public:
    using Component::Component;

    void Init(std::shared_ptr<rules::IServer> server, std::shared_ptr<monetization::IShopController> shopController,
              std::shared_ptr<CustomizationAssets> loaded);
    /// Throws std::out_of_range for a skin or shop item that the catalogue lacks.
    void SetPrice(const std::string& skinId);
    base::Task<> SetIcon(protomodel::shop::ShopItemConfig item);

private:
    scene::Label* _priceText = nullptr;
    scene::Picture* _priceImage = nullptr;
    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<monetization::IShopController> _shopController;
    std::shared_ptr<CustomizationAssets> _loaded;
};

} // namespace menus
