/*
 * Parses the settings while installing, but leaves the store, its purchase sheet and the ad
 * network to be made at their first request. Their makers draw on the container at that moment, so
 * DataFolder and whatever the sheet and the presenter need may be bound after this installer, as
 * long as they are there before the first request.
 */
#include "app/installers/SandboxesInstaller.h"

#include "app/installers/KeepAlive.h"
#include "app/installers/PlatformInstaller.h"
#include "base/Container.h"
#include "core/assets/IAssetProvider.h"
#include "monetization/ads/AdsSettings.h"
#include "monetization/ads/AudioPause.h"
#include "monetization/ads/SandboxAdPresenter.h"
#include "monetization/purchasing/SandboxPurchaseSheet.h"
#include "monetization/purchasing/StoreReceiptValidator.h"
#include "platform/ads/SandboxAdNetwork.h"
#include "platform/scene/Window.h"
#include "platform/store/SandboxStore.h"

#include <map>

namespace app {

void SandboxesInstaller::InstallBindings(base::Container& container) {
    container.BindInstance<monetization::AdsSettings>(
        std::make_shared<monetization::AdsSettings>(monetization::AdsSettings::FromJson(_settingsText)));
    auto pause = std::make_shared<monetization::AudioPause>();
    // One object under two keys, so a pause made through either type acts on the same state.
    container.BindInstance<monetization::AudioPause>(pause).BindInstance<monetization::IAudioPause>(pause);

    const auto storeSettings = store::SandboxStore::Settings::FromJson(_settingsText);
    // The settings are captured by value because the maker runs after this method's locals are
    // gone.
    container.BindMethod<store::SandboxStore>(base::Container::Lifetime::Single, [storeSettings](base::Container& c) {
        auto sheet = c.Instantiate<monetization::SandboxPurchaseSheet>();
        auto folder = c.Resolve<DataFolder>()->path / "store";
        return KeepAlive<store::SandboxStore>(new store::SandboxStore(folder, storeSettings, *sheet), sheet);
    });
    // Forwards to the binding above, so both types give the same store and its folder has one
    // owner.
    container.BindMethod<store::IStore>(base::Container::Lifetime::Single,
                                        [](base::Container& c) { return c.Resolve<store::SandboxStore>(); });
    // Receipts are checked with the public key that ships with the game, never with anything of the data folder.
    container.BindInstance<rules::IReceiptValidator>(std::make_shared<monetization::StoreReceiptValidator>(
        monetization::StoreReceiptValidator::FromSettings(_settingsText)));
    container.BindMethod<ads::IAdNetwork>(base::Container::Lifetime::Single, [](base::Container& c) {
        auto presenter = c.Instantiate<monetization::SandboxAdPresenter>();
        return KeepAlive<ads::IAdNetwork>(new ads::SandboxAdNetwork(*presenter), presenter);
    });
}

} // namespace app
