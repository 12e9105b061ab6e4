#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/ContentManifest.h"
#include "platform/assets/LoadOperation.h"
#include "platform/assets/SpriteIndex.h"

#include <QQmlComponent>
#include <QThreadPool>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QQmlEngine;

namespace assets {

/// Bytes that one file read must read and has read; the reader counts on its worker, the load reads on the main
/// loop.
struct ByteCounter {
    std::atomic<std::int64_t> total{0};
    std::atomic<std::int64_t> read{0};
};

/// What a LoadOperation shares with the registry; touched on the main loop only.
struct OperationState {
    std::weak_ptr<AssetRegistry> registry;
    std::vector<std::shared_ptr<Asset>> assets; // by position in the load, filled as they arrive
    std::vector<std::shared_ptr<ByteCounter>> counters;
    std::size_t pending = 0;
    bool done = false;
    bool abandoned = false;
    std::string error;
    std::vector<std::function<void()>> callbacks;
};

/// The asset system's books: which addresses are loaded or loading, and how many references each holds. Files are
/// read and pictures decoded on workers; everything else, and every completion, happens on the main loop.
class AssetRegistry : public std::enable_shared_from_this<AssetRegistry> {
public:
    AssetRegistry(ContentManifest manifest, QQmlEngine* engine);
    ~AssetRegistry();

    const ContentManifest& Manifest() const { return _manifest; }

    /// Takes one reference of each entry and loads those not loaded yet.
    LoadOperation Load(const std::vector<const ManifestEntry*>& entries);
    /// Compiles a template in the engine, which keeps what it compiled for the template's loads.
    void Prepare(const ManifestEntry& entry);
    /// A load that fails on the next turn of the main loop, taking nothing.
    LoadOperation Fail(std::string error);

    void Release(const Asset& asset);
    void Abandon(OperationState& operation);
    int ReferenceCount(const std::string& address) const;
    bool IsLoading() const;
    std::shared_ptr<const SpriteIndex> Sprites() const { return _sprites; }

private:
    using Waiter = std::function<void(const std::shared_ptr<Asset>&, const std::string& error)>;

    struct FileJob {
        std::string address;
        std::shared_ptr<ByteCounter> counter = std::make_shared<ByteCounter>();
        std::vector<Waiter> waiters;
        std::unique_ptr<QQmlComponent> component; // a template while it compiles
    };

    struct Entry {
        std::shared_ptr<Asset> asset;
        int references = 0;
        std::shared_ptr<FileJob> job;
    };

    std::shared_ptr<FileJob> Start(const ManifestEntry& entry);
    void StartRead(const ManifestEntry& entry, const std::shared_ptr<FileJob>& job);
    void StartCompile(const ManifestEntry& entry, const std::shared_ptr<FileJob>& job);
    void Publish(const std::shared_ptr<Asset>& asset);
    void Unpublish(const Asset& asset);
    void Complete(const std::string& address, const std::shared_ptr<Asset>& asset, const std::string& error);
    void OnAddressLoaded(const std::shared_ptr<OperationState>& operation, std::size_t position,
                         const std::shared_ptr<Asset>& asset, const std::string& error);
    void Finish(const std::shared_ptr<OperationState>& operation);
    void ReleaseHeld(OperationState& operation);
    /// Runs work on a later turn of the main loop; dropped if the registry is gone by then.
    void Post(std::function<void(AssetRegistry&)> work);

    ContentManifest _manifest;
    QQmlEngine* _engine;
    std::unordered_map<std::string, Entry> _entries;
    std::shared_ptr<SpriteIndex> _sprites = std::make_shared<SpriteIndex>();
    QThreadPool _workers; // reads and decodes; completions go to the main loop's queue
};

} // namespace assets
