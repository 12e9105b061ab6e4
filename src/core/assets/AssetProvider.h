#pragma once

#include "core/assets/IAssetProvider.h"
#include "platform/assets/AssetSystem.h"

namespace core {

/// Loads assets through the asset system; one instance per injection.
class AssetProvider final : public IAssetProvider {
public:
    /// The asset system lives for the whole run.
    explicit AssetProvider(assets::AssetSystem& assets) : _assets(assets) {}

    /// A cancelled wait ends at once; the load itself goes on and its reference goes back when it is done.
    base::Task<std::shared_ptr<assets::Asset>> Load(std::string address, std::optional<assets::AssetKind> kind,
                                                    base::CancellationToken token) override;
    void Release(std::shared_ptr<assets::Asset> asset) override;

private:
    assets::AssetSystem& _assets;
};

} // namespace core
