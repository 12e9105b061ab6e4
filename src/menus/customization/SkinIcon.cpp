/*
 * Waits for the sprite, then records it with the unloader before handing it back.
 */
#include "menus/customization/SkinIcon.h"

#include "core/assets/IAssetUnloader.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/Sprite.h"

namespace menus {

base::Task<std::shared_ptr<assets::Asset>> LoadRecordedSprite(assets::AssetSystem& assets,
                                                              core::IAssetUnloader& unloader, std::string address) {
    std::shared_ptr<assets::Asset> sprite = co_await assets.LoadAsync(address, assets::Sprite::StaticKind);
    // Reached only after a successful load, so a failed one leaves nothing recorded.
    unloader.AddResource(sprite);
    co_return sprite;
}

} // namespace menus
