/*
 * Binds the asset provider and unloader per injection, so two services that ask for a provider get
 * separate objects over the same AssetSystem.
 */
#include "app/installers/ProvidersInstaller.h"

#include "app/installers/KeepAlive.h"
#include "base/Container.h"
#include "core/assets/AssetProvider.h"
#include "core/assets/AssetUnloader.h"

namespace app {

void ProvidersInstaller::InstallBindings(base::Container& container) {
    using Lifetime = base::Container::Lifetime;
    // Needs a maker because AssetProvider takes a reference, which the container cannot inject.
    container.BindMethod<core::IAssetProvider>(Lifetime::PerInjection, [](base::Container& c) {
        auto assets = c.Resolve<assets::AssetSystem>();
        return KeepAlive<core::IAssetProvider>(new core::AssetProvider(*assets), assets);
    });
    container.Bind<core::IAssetUnloader, core::AssetUnloader>(Lifetime::PerInjection);
}

} // namespace app
