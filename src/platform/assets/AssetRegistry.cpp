/*
 * Loads assets by manifest address, shares each one among its holders and unloads it with the last
 * reference. Load gathers its entries into one operation and starts a job for each address neither
 * loaded nor loading; files are read and decoded on workers, templates are compiled by the QML
 * engine. Each result is posted to the main loop, where Complete stores it and calls the waiting
 * operations, which finish when their last part arrives or the first one fails. Workers do not
 * touch the entries: they get copies, a weak pointer and the shared byte counter.
 */
#include "platform/assets/AssetRegistry.h"

#include "base/Log.h"
#include "base/MainLoop.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/Template.h"
#include "platform/assets/TextAsset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

#ifdef MATINEE_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

namespace assets {

namespace {

// Reading in pieces lets the counter move during a large file: 150 KiB is normally counted as 64,
// 128 and then 150.
constexpr qint64 kReadChunk = qint64{64} * 1024;
constexpr int kWorkerCount = 2;

// Reads a whole file, counting every chunk as it arrives; runs on a worker.
std::optional<QByteArray> ReadCounting(const QString& path, ByteCounter& counter) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(kReadChunk);
        // An empty chunk fails the read only together with a file error. An empty file skips the
        // loop and gives empty bytes, which is a success.
        if (chunk.isEmpty() && file.error() != QFileDevice::NoError) {
            return std::nullopt;
        }
        bytes.append(chunk);
        counter.read.fetch_add(chunk.size());
    }
    return bytes;
}

/// One read for the workers. Qt's pool hands it to a worker under a lock of its own, which the thread sanitizer
/// cannot see; in that build the job tells it of the hand-off, so that it checks what the read itself touches.
class WorkerJob final : public QRunnable {
public:
    explicit WorkerJob(std::function<void()> work) : _work(std::move(work)) {
#ifdef MATINEE_THREAD_SANITIZER
        __tsan_release(this);
#endif
    }

    void run() override {
#ifdef MATINEE_THREAD_SANITIZER
        __tsan_acquire(this);
#endif
        _work();
    }

private:
    std::function<void()> _work;
};

// Holds either an asset and an empty error, or no asset and the reason.
struct ReadResult {
    std::shared_ptr<Asset> asset;
    std::string error;
};

ReadResult ReadText(const std::string& address, const QString& path, ByteCounter& counter) {
    auto bytes = ReadCounting(path, counter);
    if (!bytes) {
        return {nullptr, fmt::format("asset '{}': cannot read its file", address)};
    }
    return {std::make_shared<TextAsset>(address, std::move(*bytes)), {}};
}

ReadResult ReadSprite(const std::string& address, const QString& path, ByteCounter& counter) {
    auto bytes = ReadCounting(path, counter);
    if (!bytes) {
        return {nullptr, fmt::format("asset '{}': cannot read its file", address)};
    }
    auto sprite = Sprite::Decode(address, path, std::move(*bytes));
    if (!sprite) {
        return {nullptr, fmt::format("asset '{}': its file is not a picture that can be decoded", address)};
    }
    return {std::move(sprite), {}};
}

// Runs on a worker and is all or nothing: one sprite that cannot be read or decoded fails the
// whole atlas.
ReadResult ReadAtlas(const std::string& address, const QStringList& paths, ByteCounter& counter) {
    std::map<std::string, std::shared_ptr<const Sprite>> sprites;
    for (const QString& path : paths) {
        // Only the last suffix is dropped, so "coin.big.png" becomes the sprite "coin.big".
        const std::string name = QFileInfo(path).completeBaseName().toStdString();
        auto read = ReadSprite(fmt::format("{}/{}", address, name), path, counter);
        if (!read.asset) {
            return {nullptr, fmt::format("asset '{}': sprite '{}' cannot be read or decoded", address, name)};
        }
        // emplace keeps the first of two equal names: the files come sorted by name, so "coin.png"
        // wins over "coin.svg".
        sprites.emplace(name, std::static_pointer_cast<const Sprite>(read.asset));
    }
    return {std::make_shared<SpriteAtlas>(address, std::move(sprites)), {}};
}

} // namespace

AssetRegistry::AssetRegistry(ContentManifest manifest, QQmlEngine* engine)
    : _manifest(std::move(manifest)), _engine(engine) {
    _workers.setMaxThreadCount(kWorkerCount);
}

AssetRegistry::~AssetRegistry() {
    // Lets running reads end first. What they post afterwards finds the weak pointer expired and
    // is dropped.
    _workers.waitForDone();
}

// Queues work for a later turn of the main loop without keeping the registry alive. The registry
// must be owned by a shared_ptr: otherwise weak_from_this() is empty and the work would be dropped
// silently.
void AssetRegistry::Post(std::function<void(AssetRegistry&)> work) {
    base::MainLoop::Main().Post([registry = weak_from_this(), work = std::move(work)] {
        if (const auto self = registry.lock()) {
            work(*self);
        }
    });
}

LoadOperation AssetRegistry::Fail(std::string error) {
    auto operation = std::make_shared<OperationState>();
    operation->registry = weak_from_this();
    // Reported through the loop, so the caller has the operation in hand before it fails.
    Post([operation, error = std::move(error)](AssetRegistry& registry) {
        operation->error = error;
        registry.Finish(operation);
    });
    return LoadOperation(operation);
}

// Takes one reference per entry at once, even for an address still loading. Asking twice for the
// same unloaded address in one call gives two references, one job and two waiters, and the
// operation waits for both.
LoadOperation AssetRegistry::Load(const std::vector<const ManifestEntry*>& entries) {
    auto operation = std::make_shared<OperationState>();
    operation->registry = weak_from_this();
    // Sized up front, because parts arrive in any order and each is stored at the position it was
    // asked for.
    operation->assets.resize(entries.size());
    operation->pending = entries.size();
    for (std::size_t position = 0; position < entries.size(); ++position) {
        const ManifestEntry& manifestEntry = *entries[position];
        Entry& entry = _entries[manifestEntry.address];
        ++entry.references;
        if (entry.asset) {
            operation->assets[position] = entry.asset;
            --operation->pending;
            continue;
        }
        if (!entry.job) {
            // Start posts even its immediate failures, so the waiter added below is in place
            // before Complete can run.
            entry.job = Start(manifestEntry);
        }
        operation->counters.push_back(entry.job->counter);
        entry.job->waiters.push_back(
            [operation, position](const std::shared_ptr<Asset>& asset, const std::string& error) {
                if (const auto registry = operation->registry.lock()) {
                    registry->OnAddressLoaded(operation, position, asset, error);
                }
            });
    }
    // Everything was loaded already, or the list was empty. No waiter will finish the operation,
    // so it is finished here, a turn later like the others.
    if (operation->pending == 0) {
        Post([operation](AssetRegistry& registry) { registry.Finish(operation); });
    }
    return LoadOperation(operation);
}

// Checks the entry and sets its job going. The job is returned even when a check fails, because
// Complete reports only to the waiters of a job it finds on the entry.
std::shared_ptr<AssetRegistry::FileJob> AssetRegistry::Start(const ManifestEntry& entry) {
    auto job = std::make_shared<FileJob>();
    job->address = entry.address;
    const QString path = _manifest.FilePath(entry);
    const QFileInfo info(path);
    std::string error;
    if (!info.exists()) {
        error = fmt::format("asset '{}': its file '{}' cannot be read", entry.address, entry.file);
    } else if (!_manifest.LiesInside(path)) {
        error = fmt::format("asset '{}': its file '{}' lies outside the content folder", entry.address, entry.file);
    } else if ((entry.kind == AssetKind::SpriteAtlas) != info.isDir()) {
        error = fmt::format("asset '{}': '{}' must be {}", entry.address, entry.file,
                            info.isDir() ? "a file, not a folder" : "a folder of sprites");
    }
    if (!error.empty()) {
        Post([address = entry.address, error](AssetRegistry& registry) { registry.Complete(address, nullptr, error); });
        return job;
    }
    if (entry.kind == AssetKind::Template) {
        StartCompile(entry, job);
    } else {
        StartRead(entry, job);
    }
    return job;
}

void AssetRegistry::StartRead(const ManifestEntry& entry, const std::shared_ptr<FileJob>& job) {
    const QString path = _manifest.FilePath(entry);
    QStringList atlasFiles;
    if (entry.kind == AssetKind::SpriteAtlas) {
        const QDir folder(path);
        for (const QFileInfo& file :
             folder.entryInfoList({QStringLiteral("*.svg"), QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
            // Each file is checked as well as the folder, since a link within the folder can lead
            // elsewhere.
            if (!_manifest.LiesInside(file.filePath())) {
                Post([address = entry.address, file = entry.file](AssetRegistry& registry) {
                    registry.Complete(
                        address, nullptr,
                        fmt::format("asset '{}': a sprite of '{}' lies outside the content folder", address, file));
                });
                return;
            }
            atlasFiles.push_back(file.filePath());
            // The sizes are summed before the worker starts, so the total is known before the
            // first byte is counted.
            job->counter->total += file.size();
        }
    } else {
        job->counter->total = QFileInfo(path).size();
    }
    // The pool deletes the job after it has run, as QRunnable does by default. The lambda holds
    // copies because the read may outlast this call and the registry's interest in it.
    _workers.start(new WorkerJob([registry = weak_from_this(), kind = entry.kind, address = entry.address, path,
                                  atlasFiles, counter = job->counter] {
        ReadResult result;
        switch (kind) {
        case AssetKind::Text:
            result = ReadText(address, path, *counter);
            break;
        case AssetKind::Sprite:
            result = ReadSprite(address, path, *counter);
            break;
        // Only atlases come here: Start sends templates to StartCompile.
        default:
            result = ReadAtlas(address, atlasFiles, *counter);
            break;
        }
        // The entries belong to the main loop, so the worker hands its result over instead of
        // calling Complete itself.
        base::MainLoop::Main().Post([registry, address, result = std::move(result)]() mutable {
            if (const auto self = registry.lock()) {
                self->Complete(address, result.asset, result.error);
            }
        });
    }));
}

void AssetRegistry::StartCompile(const ManifestEntry& entry, const std::shared_ptr<FileJob>& job) {
    if (_engine == nullptr) {
        Post([address = entry.address](AssetRegistry& registry) {
            registry.Complete(address, nullptr,
                              fmt::format("asset '{}': templates need the scene's QML engine", address));
        });
        return;
    }
    const QString path = _manifest.FilePath(entry);
    job->counter->total = QFileInfo(path).size();
    job->component = std::make_unique<QQmlComponent>(_engine, QUrl::fromLocalFile(path), QQmlComponent::Asynchronous);
    // Looks the job up again by address instead of holding it, since this may run more than once
    // for one compile.
    auto finish = [address = entry.address](AssetRegistry& registry) {
        const auto found = registry._entries.find(address);
        // The status signal and the post at the end can both bring a finished component here. The
        // first run clears the job in Complete, and the later one stops at this check.
        if (found == registry._entries.end() || !found->second.job || !found->second.job->component) {
            return;
        }
        FileJob& compiling = *found->second.job;
        if (compiling.component->isLoading()) {
            return; // statusChanged comes back once it is done
        }
        if (!compiling.component->isReady()) {
            const std::string reason = compiling.component->errorString().trimmed().toStdString();
            registry.Complete(address, nullptr,
                              fmt::format("asset '{}': the template does not compile: {}", address, reason));
            return;
        }
        // The engine reports no bytes on the way, so progress jumps from nothing to the whole size
        // at the end.
        compiling.counter->read = compiling.counter->total.load();
        // The template takes over the component. Complete lets go of the job, so `compiling` must
        // not be used after this call.
        registry.Complete(address, std::make_shared<Template>(address, std::move(compiling.component)), {});
    };
    // The handler posts instead of finishing directly: a failed compile destroys the job together
    // with its component, which must not happen inside that component's own signal.
    QObject::connect(job->component.get(), &QQmlComponent::statusChanged, job->component.get(),
                     [registry = weak_from_this(), finish](QQmlComponent::Status) {
                         if (const auto self = registry.lock()) {
                             self->Post(finish);
                         }
                     });
    // A local file often compiles at once; completion still waits for a later turn, as for every load.
    Post(finish);
}

// Warms the engine up without taking a reference or creating an entry. Addresses that a load has
// already asked for are skipped, even unloaded ones, because their entries stay in the map.
void AssetRegistry::Prepare(const ManifestEntry& entry) {
    const QString path = _manifest.FilePath(entry);
    if (_engine == nullptr || _entries.contains(entry.address) || !_manifest.LiesInside(path)) {
        return;
    }
    // Only the way to ask the engine to compile: the engine keeps the result, and a load's own component then
    // comes ready at once. It belongs to the engine, so that it cannot outlive it.
    auto* compiling = new QQmlComponent(_engine, QUrl::fromLocalFile(path), QQmlComponent::Asynchronous, _engine);
    // Already compiled or failed: no further status change is to be waited for, so it is deleted
    // here. An error goes unreported until a real load meets it.
    if (!compiling->isLoading()) {
        delete compiling;
        return;
    }
    QObject::connect(compiling, &QQmlComponent::statusChanged, compiling, [compiling](QQmlComponent::Status status) {
        if (status != QQmlComponent::Loading) {
            // Deleted later because this runs inside the component's own signal.
            compiling->deleteLater();
        }
    });
}

void AssetRegistry::Complete(const std::string& address, const std::shared_ptr<Asset>& asset,
                             const std::string& error) {
    Entry& entry = _entries[address];
    // The job is taken off the entry before any waiter runs. A repeated completion then returns
    // below, and a callback that loads a failed address again starts a new job.
    const auto job = std::exchange(entry.job, nullptr);
    if (!job) {
        return;
    }
    auto waiters = std::move(job->waiters);
    if (asset) {
        // Set before the waiters run, because the free Release finds its way back through this
        // pointer.
        asset->_registry = weak_from_this();
        entry.asset = asset;
        // Published first as well, so a callback can already show the sprite.
        Publish(asset);
    } else {
        // a failed load holds no reference: each waiter's goes back with the failure
        entry.references = 0;
    }
    // The references of all waiters were counted in Load. With two waiters the count is 2, so the
    // first may release at once and the asset stays for the second.
    for (auto& waiter : waiters) {
        waiter(asset, error);
    }
}

// Takes in one part of an operation. If A is loaded, B fails and C is still on its way, A is given
// back and the operation ends with B's error; C is given back when it arrives. A second failure
// changes nothing, as Complete has already cleared that address's count.
void AssetRegistry::OnAddressLoaded(const std::shared_ptr<OperationState>& operation, std::size_t position,
                                    const std::shared_ptr<Asset>& asset, const std::string& error) {
    if (!asset) {
        if (!operation->done) {
            operation->error = error;
            // Given back before Finish, so callbacks of a failed operation find no partial assets.
            ReleaseHeld(*operation);
            Finish(operation);
        }
        return;
    }
    if (operation->done) {
        Release(*asset); // another part of this load failed first
        return;
    }
    operation->assets[position] = asset;
    if (--operation->pending == 0) {
        Finish(operation);
    }
}

void AssetRegistry::Finish(const std::shared_ptr<OperationState>& operation) {
    operation->done = true;
    // Abandoned while parts were still loading: nobody will collect the assets, so their
    // references go back now.
    if (operation->abandoned) {
        ReleaseHeld(*operation);
    }
    // The list is taken out first, so each callback runs once. One that throws a std::exception is
    // logged and does not keep the others from running.
    for (auto& callback : std::exchange(operation->callbacks, {})) {
        try {
            callback();
        } catch (const std::exception& error) {
            base::log::Error("asset load completion failed: {}", error.what());
        }
    }
}

void AssetRegistry::ReleaseHeld(OperationState& operation) {
    // Emptying the list makes a second call harmless; releasing the same references twice would
    // throw. An address held at two positions is released twice, matching Load.
    for (auto& asset : std::exchange(operation.assets, {})) {
        if (asset) {
            Release(*asset);
        }
    }
}

// Before the operation is done, this only marks it and Finish gives the assets back; afterwards
// they go back here. Repeated calls do nothing.
void AssetRegistry::Abandon(OperationState& operation) {
    if (operation.abandoned) {
        return;
    }
    operation.abandoned = true;
    if (operation.done) {
        ReleaseHeld(operation);
    }
}

void AssetRegistry::Release(const Asset& asset) {
    const auto found = _entries.find(asset.Address());
    // Comparing the object as well as the address rejects an older instance that was unloaded and
    // since loaded anew.
    if (found == _entries.end() || found->second.asset.get() != &asset || found->second.references <= 0) {
        throw std::logic_error(fmt::format("asset '{}' is released but holds no reference", asset.Address()));
    }
    Entry& entry = found->second;
    if (--entry.references == 0) {
        // Unpublishing reads the asset's address and kind, so it comes before the reset. After
        // that `asset` may refer to a destroyed object.
        Unpublish(*entry.asset);
        entry.asset.reset();
    }
}

// Makes pictures available by address. An atlas "ui/icons" with a sprite "coin" adds
// "ui/icons/coin"; texts and templates add nothing.
void AssetRegistry::Publish(const std::shared_ptr<Asset>& asset) {
    const QString address = QString::fromStdString(asset->Address());
    if (auto sprite = std::dynamic_pointer_cast<const Sprite>(asset)) {
        _sprites->Add(address, std::move(sprite));
    } else if (const auto atlas = std::dynamic_pointer_cast<const SpriteAtlas>(asset)) {
        for (const auto& name : atlas->SpriteNames()) {
            _sprites->Add(address + QLatin1Char('/') + QString::fromStdString(name), atlas->FindSprite(name));
        }
    }
}

void AssetRegistry::Unpublish(const Asset& asset) {
    const QString address = QString::fromStdString(asset.Address());
    if (asset.Kind() == AssetKind::Sprite) {
        _sprites->Remove(address);
    } else if (asset.Kind() == AssetKind::SpriteAtlas) {
        // The slash keeps the prefix exact: removing "ui/icons" leaves the sprites of "ui/icons2"
        // alone.
        _sprites->RemoveAllStartingWith(address + QLatin1Char('/'));
    }
}

// Includes references of loads still under way; an address nobody asked for counts 0.
int AssetRegistry::ReferenceCount(const std::string& address) const {
    const auto found = _entries.find(address);
    return found == _entries.end() ? 0 : found->second.references;
}

// Compiles started by Prepare do not count, as they have no job.
bool AssetRegistry::IsLoading() const {
    return std::any_of(_entries.begin(), _entries.end(), [](const auto& entry) { return entry.second.job != nullptr; });
}

} // namespace assets
