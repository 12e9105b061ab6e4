#pragma once

#include "platform/assets/ContentManifest.h"
#include "platform/assets/LoadOperation.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

class QQmlEngine;

namespace assets {

class AssetRegistry;

/// A load that failed; the message names the address at fault.
class AssetLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Loads the content folder's assets by address or by label, through its manifest, and keeps each loaded asset
/// for as long as some load's reference holds it. Every load completes on a later turn of the main loop; a failure
/// names the address at fault. One load, one Release (see Asset.h).
class AssetSystem {
public:
    /// Templates compile in the given engine; without one, loading a template fails.
    explicit AssetSystem(ContentManifest manifest, QQmlEngine* engine = nullptr);
    ~AssetSystem();
    AssetSystem(const AssetSystem&) = delete;
    AssetSystem& operator=(const AssetSystem&) = delete;

    /// Loads the asset at an address, of whatever kind; with a kind, an asset of another kind fails the load.
    LoadOperation Load(const std::string& address, std::optional<AssetKind> kind = std::nullopt);
    template <typename T> LoadOperation Load(const std::string& address) { return Load(address, T::StaticKind); }

    /// Loads the asset at an address and waits for it: the asset, with the reference that the load took; throws
    /// AssetLoadError naming the address, or base::OperationCancelled when the token is cancelled first (the load
    /// then goes on and gives its reference back when it is done).
    base::Task<std::shared_ptr<Asset>> LoadAsync(const std::string& address,
                                                 std::optional<AssetKind> kind = std::nullopt,
                                                 base::CancellationToken token = {});

    /// Loads every asset that carries the label, of every kind, in manifest order; a label that no asset carries
    /// fails, and so does the whole load when one of its assets fails (the others then go back).
    LoadOperation LoadByLabel(const std::string& label);

    /// Compiles the template at an address on the engine's loading thread ahead of its first load, which then finds
    /// it compiled instead of waiting for it. Takes no reference and reports nothing: an address that is no
    /// template, or one that does not compile, is left to its load to report.
    void Prepare(const std::string& address);

    /// How many references of the address are held (loading or loaded); 0 once it is unloaded.
    int ReferenceCount(const std::string& address) const;
    /// Whether some file is still being read, decoded or compiled, its completion not yet run on the main loop.
    bool IsLoading() const;

    const ContentManifest& Manifest() const;

    /// Lets the engine's images show loaded sprites (see SpriteImageProvider).
    void ServeSprites(QQmlEngine& engine) const;

private:
    std::shared_ptr<AssetRegistry> _registry;
};

} // namespace assets
