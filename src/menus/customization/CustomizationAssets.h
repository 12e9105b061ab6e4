#pragma once

#include "base/Cancellation.h"
#include "base/LifetimeBound.h"
#include "base/Task.h"
#include "platform/assets/AssetKind.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace assets {
class Asset;
class AssetSystem;
} // namespace assets

namespace menus {

/// What the customisation screen loads (its tab and tile templates, its icons): each asset once, through the asset
/// system, held until the screen goes. What was loaded before the screen first shows is handed out at once, so the
/// screen is built whole within the show.
class CustomizationAssets final : public base::LifetimeBound {
public:
    using Wanted = std::pair<std::string, assets::AssetKind>;

    explicit CustomizationAssets(std::shared_ptr<assets::AssetSystem> assets);
    ~CustomizationAssets();
    CustomizationAssets(const CustomizationAssets&) = delete;
    CustomizationAssets& operator=(const CustomizationAssets&) = delete;

    /// Loads the assets side by side and holds them; one that fails is left to whoever asks for it, who then hears
    /// of the failure.
    base::Task<> Prepare(std::vector<Wanted> wanted);
    /// The asset at the address: at once when it is held, else once loaded (and then held); throws the load's error.
    base::Task<std::shared_ptr<assets::Asset>> Load(std::string address, assets::AssetKind kind);

private:
    base::Task<> TryLoad(Wanted wanted);

    std::shared_ptr<assets::AssetSystem> _assets;
    base::CancellationSource _stop;
    std::map<std::string, std::shared_ptr<assets::Asset>, std::less<>> _held;
};

} // namespace menus
