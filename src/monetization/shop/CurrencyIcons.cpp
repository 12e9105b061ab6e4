/*
 * Maps a currency to its icon's address and loads that sprite through the scene container's asset
 * system, giving back a url that an image can show.
 */
#include "monetization/shop/CurrencyIcons.h"

#include "base/Container.h"
#include "core/SceneContextSingleton.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/SpriteImageProvider.h"

#include <stdexcept>

namespace monetization {

const char* CurrencyIcons::AddressOf(protomodel::Common::CurrencyId currency) {
    switch (currency) {
    case protomodel::Common::CurrencyId::Hard:
        return HardAddress;
    case protomodel::Common::CurrencyId::Soft:
        return SoftAddress;
    // None and unknown numbers get an empty address, which the loader below takes as "no icon".
    default:
        return "";
    }
}

base::Task<QUrl> CurrencyIcons::GetCurrencyIcon(protomodel::Common::CurrencyId currency) {
    const std::string address = AddressOf(currency);
    // Returning here keeps a currency without an icon from reaching the asset system, not even to
    // resolve it.
    if (address.empty()) {
        co_return QUrl();
    }
    auto assets = core::SceneContextSingleton::Container().Resolve<assets::AssetSystem>();
    // Icons stay loaded for the run: every price shows one.
    const auto sprite = co_await assets->LoadAsync(address, assets::AssetKind::Sprite);
    co_return assets::SpriteImageProvider::UrlOf(*sprite);
}

} // namespace monetization
