/*
 * Fills a reward tile in two stages: the amount is written at once, while the icon follows from a
 * coroutine that nobody awaits. The coroutine turns the item into a sprite address, waits for the
 * sprite to load and sets its URL on the picture.
 */
#include "monetization/tickets/ItemView.h"

#include "core/assets/IAssetProvider.h"
#include "monetization/shop/CurrencyIcons.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteImageProvider.h"
#include "rules/items/CurrencyItem.h"

namespace monetization {

void ItemView::Init(std::shared_ptr<const rules::Item> item, std::shared_ptr<core::IAssetProvider> assetProvider) {
    _amountText->SetText(QString::number(item->Amount()));
    base::Forget(SetIconSprite(std::move(item), std::move(assetProvider)));
}

base::Task<> ItemView::SetIconSprite(std::shared_ptr<const rules::Item> item,
                                     std::shared_ptr<core::IAssetProvider> assetProvider) {
    _icon->SetSource(co_await GetIcon(std::move(item), std::move(assetProvider)));
}

base::Task<QUrl> ItemView::GetIcon(std::shared_ptr<const rules::Item> item,
                                   std::shared_ptr<core::IAssetProvider> assetProvider) {
    const auto* currency = dynamic_cast<const rules::CurrencyItem*>(item.get());
    const std::string address = currency ? CurrencyIcons::AddressOf(currency->currencyId()) : "";
    // An item that is not a currency ends here with an empty URL, before the provider is used.
    if (address.empty()) {
        co_return QUrl();
    }
    const auto sprite = co_await assetProvider->GetAssetAsync<assets::Sprite>(address);
    // A load that gives no sprite also yields an empty URL, so the picture's source is set in
    // every case.
    co_return sprite ? assets::SpriteImageProvider::UrlOf(*sprite) : QUrl();
}

} // namespace monetization
