#include "menus/customization/CustomizationAssets.h"

#include "base/Awaitables.h"
#include "platform/assets/Asset.h"
#include "platform/assets/AssetSystem.h"

namespace menus {

CustomizationAssets::CustomizationAssets(std::shared_ptr<assets::AssetSystem> assets) : _assets(std::move(assets)) {}

CustomizationAssets::~CustomizationAssets() {
    // A load still under way gives its reference back itself once it is done.
    _stop.Cancel();
    CancelBoundCoroutines();
    for (const auto& [address, asset] : _held) {
        assets::Release(*asset);
    }
}

base::Task<> CustomizationAssets::Prepare(std::vector<Wanted> wanted) {
    std::vector<base::Task<>> loading;
    loading.reserve(wanted.size());
    for (auto& each : wanted) {
        loading.push_back(TryLoad(std::move(each)));
    }
    if (!loading.empty()) {
        co_await base::WhenAll(std::move(loading));
    }
}

base::Task<> CustomizationAssets::TryLoad(Wanted wanted) {
    try {
        co_await Load(std::move(wanted.first), wanted.second);
    } catch (const base::OperationCancelled&) {
        throw;
    } catch (const std::exception&) {
        // The part of the screen that shows the asset loads it again and reports the failure there.
    }
}

base::Task<std::shared_ptr<assets::Asset>> CustomizationAssets::Load(std::string address, assets::AssetKind kind) {
    if (const auto found = _held.find(address); found != _held.end()) {
        co_return found->second;
    }
    std::shared_ptr<assets::Asset> loaded = co_await _assets->LoadAsync(address, kind, _stop.Token());
    const auto [held, added] = _held.emplace(std::move(address), loaded);
    if (!added) {
        assets::Release(*loaded); // two loads of the address ran side by side; one reference is enough
    }
    co_return held->second;
}

} // namespace menus
