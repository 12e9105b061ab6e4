/*
 * Puts the objects of the Platform struct into the container, where makers bound elsewhere find
 * them, as the store's maker does with DataFolder. Ready objects are bound first; the two rules
 * interfaces are then bound to small adapters built here over the terms and the assets. The
 * settings text is parsed during installation, not at the first request.
 */
#include "app/installers/PlatformInstaller.h"

#include "app/IApplicationSettings.h"
#include "app/installers/KeepAlive.h"
#include "base/Container.h"
#include "base/IRandom.h"
#include "base/IWallClock.h"
#include "core/assets/TermTranslator.h"
#include "core/assets/TextAssetSource.h"
#include "core/session/StorePage.h"
#include "platform/assets/AssetSystem.h"
#include "platform/backend/SandboxBackend.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/notifications/ILocalNotifications.h"
#include "platform/scene/Window.h"

namespace app {

void PlatformInstaller::InstallBindings(base::Container& container) {
    const Platform& p = _platform;
    // The type argument is the lookup key, so it has to be the exact type that callers resolve.
    // One backend object stands behind five interfaces, which therefore share its state.
    container.BindInstance<scene::Window>(p.window)
        .BindInstance<scene::Scene>(p.window->GetScene())
        .BindInstance<scene::Canvas>(p.window->GetCanvas())
        .BindInstance<assets::AssetSystem>(p.assets)
        .BindInstance<localization::LocalizationManager>(p.terms)
        .BindInstance<base::IWallClock>(p.clock)
        .BindInstance<base::IRandom>(p.random)
        .BindInstance<backend::IBackendInitialization>(p.backend)
        .BindInstance<backend::IAuthentication>(p.backend)
        .BindInstance<backend::ICloudFunctions>(p.backend)
        .BindInstance<backend::IAnalyticsBackend>(p.backend)
        .BindInstance<backend::ICloudSave>(p.backend)
        .BindInstance<notifications::ILocalNotifications>(p.notifications)
        .BindInstance<IApplicationSettings>(p.application)
        .BindInstance<DataFolder>(std::make_shared<DataFolder>(p.dataFolder))
        .BindInstance<core::StorePage>(std::make_shared<core::StorePage>(core::StorePage::FromJson(p.settingsText)));
    // TermTranslator is built on a reference, so the shared pointer goes to KeepAlive along with
    // it.
    auto terms = p.terms;
    container.BindInstance<rules::ITermTranslator>(
        KeepAlive<rules::ITermTranslator>(new core::TermTranslator(*terms), terms));
    auto assets = p.assets;
    container.BindInstance<rules::ITextAssetSource>(
        KeepAlive<rules::ITextAssetSource>(new core::TextAssetSource(*assets), assets));
}

} // namespace app
