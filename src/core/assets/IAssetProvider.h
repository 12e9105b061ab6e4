#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"
#include "platform/assets/Asset.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace core {

/// Loads one asset by its address for the game's states and screens. A load that fails or is cancelled is logged
/// and answers no asset, so the caller's code after the wait always runs; a caller that passed a token tests it
/// after the wait.
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    /// The loaded asset as T (a kind of assets::Asset, or Asset itself for any kind), or null. The caller holds
    /// one reference and gives it back through an unloader (AddResource) or ReleaseAsset.
    template <typename T>
    base::Task<std::shared_ptr<T>> GetAssetAsync(std::string address, base::CancellationToken token = {});

    /// Gives one reference back; an error is logged, not passed on.
    template <typename T> void ReleaseAsset(std::shared_ptr<T> asset) { Release(std::move(asset)); }

    /// The untyped forms behind the two above; a kind, when given, must match the address's.
    virtual base::Task<std::shared_ptr<assets::Asset>> Load(std::string address, std::optional<assets::AssetKind> kind,
                                                            base::CancellationToken token) = 0;
    virtual void Release(std::shared_ptr<assets::Asset> asset) = 0;
};

template <typename T>
base::Task<std::shared_ptr<T>> IAssetProvider::GetAssetAsync(std::string address, base::CancellationToken token) {
    std::optional<assets::AssetKind> kind;
    if constexpr (!std::is_same_v<T, assets::Asset>) {
        kind = T::StaticKind;
    }
    co_return std::static_pointer_cast<T>(co_await Load(std::move(address), kind, std::move(token)));
}

} // namespace core
