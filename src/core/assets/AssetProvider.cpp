/*
 * Passes loads and releases on to the asset system and keeps their errors from the caller: a
 * standard exception or a cancelled load ends in the log.
 */
#include "core/assets/AssetProvider.h"

#include "base/Log.h"

namespace core {

namespace {

constexpr const char* kLogPrefix = "[AssetProvider]";

} // namespace

base::Task<std::shared_ptr<assets::Asset>>
AssetProvider::Load(std::string address, std::optional<assets::AssetKind> kind, base::CancellationToken token) {
    try {
        // The address is passed without a move because the cancellation message below still prints
        // it.
        co_return co_await _assets.LoadAsync(address, kind, std::move(token));
    } catch (const base::OperationCancelled&) {
        base::log::Error("{} the load of '{}' was cancelled", kLogPrefix, address);
    } catch (const std::exception& error) {
        base::log::Error("{} {}", kLogPrefix, error.what());
    }
    // Reached only after a caught error; a successful load has already returned.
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
