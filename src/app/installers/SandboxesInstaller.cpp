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
    container.BindInstance<monetization::AudioPause>(pause).BindInstance<monetization::IAudioPause>(pause);

    const auto prices = store::SandboxStore::PricesFromSettings(_settingsText);
    container.BindMethod<store::SandboxStore>(base::Container::Lifetime::Single, [prices](base::Container& c) {
        auto sheet = c.Instantiate<monetization::SandboxPurchaseSheet>();
        auto folder = c.Resolve<DataFolder>()->path / "store";
        return KeepAlive<store::SandboxStore>(new store::SandboxStore(folder, prices, *sheet), sheet);
    });
    container.BindMethod<store::IStore>(base::Container::Lifetime::Single,
                                        [](base::Container& c) { return c.Resolve<store::SandboxStore>(); });
    container.BindMethod<rules::IReceiptValidator>(base::Container::Lifetime::Single, [](base::Container& c) {
        auto store = c.Resolve<store::SandboxStore>();
        return KeepAlive<rules::IReceiptValidator>(new monetization::StoreReceiptValidator(store->Signer()), store);
    });
    container.BindMethod<ads::IAdNetwork>(base::Container::Lifetime::Single, [](base::Container& c) {
        auto presenter = c.Instantiate<monetization::SandboxAdPresenter>();
        return KeepAlive<ads::IAdNetwork>(new ads::SandboxAdNetwork(*presenter), presenter);
    });
}

} // namespace app
