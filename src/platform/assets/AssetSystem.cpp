/*
 * Resolves addresses and labels to manifest entries and hands those to the registry, which loads
 * them and counts references. A request that resolves to nothing goes to the registry's Fail, so
 * the caller gets an operation that fails later instead of an exception. The awaitable form starts
 * the same load and wraps it in a coroutine that turns a failure into a throw.
 */
#include "platform/assets/AssetSystem.h"

#include "platform/assets/AssetRegistry.h"
#include "platform/assets/SpriteImageProvider.h"

#include <QQmlEngine>
#include <fmt/format.h>

namespace assets {

AssetSystem::AssetSystem(ContentManifest manifest, QQmlEngine* engine)
    : _registry(std::make_shared<AssetRegistry>(std::move(manifest), engine)) {}

AssetSystem::~AssetSystem() = default;

LoadOperation AssetSystem::Load(const std::string& address, std::optional<AssetKind> kind) {
    const ManifestEntry* entry = _registry->Manifest().Find(address);
    if (entry == nullptr) {
        return _registry->Fail(fmt::format("unknown asset address '{}'", address));
    }
    // Without a kind, whatever the manifest lists is accepted. A mismatch ends here, before the
    // registry's Load could take a reference.
    if (kind && entry->kind != *kind) {
        return _registry->Fail(
            fmt::format("asset '{}' is a {}, not a {}", address, KindName(entry->kind), KindName(*kind)));
    }
    return _registry->Load({entry});
}

namespace {

// Takes the operation by value, so the coroutine keeps its state across the wait. Cancellation
// throws out of the co_await, so the code after it sees only a finished load.
base::Task<std::shared_ptr<Asset>> TakeAsset(LoadOperation operation, base::CancellationToken token) {
    co_await operation.WhenDone(std::move(token));
    if (operation.Failed()) {
        throw AssetLoadError(operation.Error());
    }
    co_return operation.Assets().front();
}

} // namespace

base::Task<std::shared_ptr<Asset>> AssetSystem::LoadAsync(const std::string& address, std::optional<AssetKind> kind,
                                                          base::CancellationToken token) {
    // Load runs during this call, outside the coroutine, so the address reference need not outlive
    // it.
    return TakeAsset(Load(address, kind), std::move(token));
}

LoadOperation AssetSystem::LoadByLabel(const std::string& label) {
    const auto entries = _registry->Manifest().WithLabel(label);
    if (entries.empty()) {
        return _registry->Fail(fmt::format("no asset carries the label '{}'", label));
    }
    return _registry->Load(entries);
}

void AssetSystem::Prepare(const std::string& address) {
    const ManifestEntry* entry = _registry->Manifest().Find(address);
    if (entry != nullptr && entry->kind == AssetKind::Template) {
        _registry->Prepare(*entry);
    }
}

int AssetSystem::ReferenceCount(const std::string& address) const {
    return _registry->ReferenceCount(address);
}

bool AssetSystem::IsLoading() const {
    return _registry->IsLoading();
}

const ContentManifest& AssetSystem::Manifest() const {
    return _registry->Manifest();
}

void AssetSystem::ServeSprites(QQmlEngine& engine) const {
    // The engine takes ownership of the provider, hence the bare new.
    engine.addImageProvider(QLatin1String(SpriteImageProvider::kProviderName),
                            new SpriteImageProvider(_registry->Sprites()));
}

} // namespace assets
