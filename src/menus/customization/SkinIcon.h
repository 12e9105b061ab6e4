#pragma once

#include "base/Task.h"

#include <memory>
#include <string>

namespace assets {
class Asset;
class AssetSystem;
} // namespace assets
namespace core {
class IAssetUnloader;
}

namespace menus {

/// Loads a sprite by address straight from the asset system and records it with the unloader; throws the load's
/// error.
base::Task<std::shared_ptr<assets::Asset>> LoadRecordedSprite(assets::AssetSystem& assets,
                                                              core::IAssetUnloader& unloader, std::string address);

} // namespace menus
