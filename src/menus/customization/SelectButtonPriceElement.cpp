/*
 * Shows what a skin costs, following the skin to its shop item in the catalogue. An item without a
 * product id is priced in game currency and gets an icon, loaded by SetIcon in a coroutine that
 * SetPrice doesn't wait for; any other item shows the store's price without an icon. Init must run
 * before SetPrice.
 */
#include "menus/customization/SelectButtonPriceElement.h"

#include "menus/customization/CustomizationAssets.h"
#include "model/proto/config/config.pm.h"
#include "monetization/shop/CurrencyIcons.h"
#include "monetization/shop/IShopController.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"
#include "rules/server/IServer.h"

namespace menus {

void SelectButtonPriceElement::Init(std::shared_ptr<rules::IServer> server,
                                    std::shared_ptr<monetization::IShopController> shopController,
                                    std::shared_ptr<CustomizationAssets> loaded) {
    _server = std::move(server);
    _shopController = std::move(shopController);
    _loaded = std::move(loaded);
}

void SelectButtonPriceElement::SetPrice(const std::string& skinId) {
    const auto& config = *_server->Config();
    const auto& skin = config.skins.At(skinId);
    const auto& item = config.shopItems.At(skin.shopItem);
    // The product id decides: empty with a currencyPrice of 50 shows "50" and an icon, otherwise
    // the text is the currency code, a space and the store's price text.
    if (item.productId.empty()) {
        _priceText->SetText(QString::number(item.currencyPrice));
        base::Forget(SetIcon(item));
        return;
    }
    const monetization::ProductPrice price = _shopController->GetPrice(item.id);
    _priceText->SetText(QString::fromStdString(price.currencyCode + " " + price.text));
    // Real money has no currency of the game: no ticket or popcorn beside it.
    _priceImage->SetSprite(nullptr);
    _priceImage->setVisible(false);
}

base::Task<> SelectButtonPriceElement::SetIcon(protomodel::shop::ShopItemConfig item) {
    const std::string address = monetization::CurrencyIcons::AddressOf(item.currency);
    // A currency without an icon address also clears the picture that an earlier price may have
    // left.
    if (address.empty()) {
        _priceImage->SetSprite(nullptr);
        _priceImage->setVisible(false);
        co_return;
    }
    auto sprite = co_await _loaded->Load(address, assets::Sprite::StaticKind);
    // The picture gets a raw pointer; the sprite stays held by _loaded after this coroutine ends.
    _priceImage->SetSprite(sprite.get());
    _priceImage->setVisible(true);
}

} // namespace menus
