#include "core/assets/AssetProvider.h"

#include "base/CompletionSource.h"
#include "base/Log.h"

#include <stdexcept>

namespace core {

namespace {

constexpr const char* kLogPrefix = "[AssetProvider]";

// Waits for the asset system's load with the token attached; throws the load's error or OperationCancelled.
base::Task<std::shared_ptr<assets::Asset>> LoadOrThrow(assets::AssetSystem& assets, std::string address,
                                                       std::optional<assets::AssetKind> kind,
                                                       base::CancellationToken token) {
    const auto operation = assets.Load(address, kind);
    base::CompletionSource<> finished;
    operation.OnCompleted([finished]() mutable { finished.SetResult(); });
    const auto registration = token.OnCancelled([finished]() mutable { finished.SetCancelled(); });
    bool cancelled = false;
    try {
        co_await finished.Task();
    } catch (const base::OperationCancelled&) {
        cancelled = true;
    }
    if (cancelled) {
        operation.Abandon();
        throw base::OperationCancelled{};
    }
    if (operation.Failed()) {
        throw std::runtime_error(operation.Error());
    }
    co_return operation.Assets().front();
}

} // namespace

base::Task<std::shared_ptr<assets::Asset>>
AssetProvider::Load(std::string address, std::optional<assets::AssetKind> kind, base::CancellationToken token) {
    try {
        co_return co_await LoadOrThrow(_assets, address, kind, std::move(token));
    } catch (const base::OperationCancelled&) {
        base::log::Error("{} the load of '{}' was cancelled", kLogPrefix, address);
    } catch (const std::exception& error) {
        base::log::Error("{} {}", kLogPrefix, error.what());
    }
    co_return nullptr;
}

void AssetProvider::Release(std::shared_ptr<assets::Asset> asset) {
    if (!asset) {
        return;
    }
    try {
        assets::Release(*asset);
    } catch (const std::exception& error) {
        base::log::Error("{} {}", kLogPrefix, error.what());
    }
}

} // namespace core
