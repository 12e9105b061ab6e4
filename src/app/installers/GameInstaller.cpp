/*
 * Tells the container which class stands behind each service interface, and how to build those
 * that need more than plain injection. Several classes take references instead of shared pointers:
 * their factories resolve the dependencies, build the object over them and hand everything to
 * KeepAlive, so that the dependencies outlive the object. Two small adapters let the dressing room
 * and the debug overlay reach the story's script engine through its host, asking for the engine
 * afresh on each call.
 */
#include "app/installers/GameInstaller.h"

#include "app/installers/KeepAlive.h"
#include "app/installers/PlatformInstaller.h"
#include "app/installers/ProvidersInstaller.h"
#include "app/installers/StatesInstaller.h"
#include "base/Container.h"
#include "base/IRandom.h"
#include "base/IWallClock.h"
#include "core/analytics/AnalyticsService.h"
#include "core/analytics/FirebaseAnalyticsProvider.h"
#include "core/analytics/ServicesAnalyticsProvider.h"
#include "core/backend/CloudCodeTimeService.h"
#include "core/backend/CloudSaveStore.h"
#include "core/backend/ServicesAuthenticationSystem.h"
#include "core/backend/ServicesInitializeService.h"
#include "core/backend/TimeProvider.h"
#include "core/loading/AssetLoaderProgress.h"
#include "core/notifications/AndroidPushNotificationsService.h"
#include "core/session/GameSessionService.h"
#include "core/session/LocalizationService.h"
#include "core/windows/UIService.h"
#include "menus/customization/IStoryScriptEngine.h"
#include "monetization/ads/AdsService.h"
#include "monetization/ads/StoryAdsManager.h"
#include "monetization/purchasing/IAPManager.h"
#include "monetization/shop/ShopController.h"
#include "monetization/tickets/BuyCurrencyViewController.h"
#include "monetization/tickets/ConstantDailyRewardConfig.h"
#include "monetization/tickets/DailyRewardsController.h"
#include "platform/assets/AssetSystem.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/DebugView.h"
#include "platform/script/Engine.h"
#include "rules/catalogue/ITermTranslator.h"
#include "rules/catalogue/ITextAssetSource.h"
#include "rules/catalogue/MetaConfigCreator.h"
#include "rules/profile/CloudProfileStorage.h"
#include "rules/profile/LocalProfileManager.h"
#include "rules/profile/LocalProfileStorage.h"
#include "rules/profile/ProfileMigration.h"
#include "rules/profile/StandardProfileMode.h"
#include "rules/server/EpisodeProgressResetter.h"
#include "rules/server/IReceiptValidator.h"
#include "rules/server/LocalServer.h"
#include "story/EpisodeContentPreloader.h"
#include "story/IScriptEngineHost.h"
#include "story/ScriptEngineHost.h"
#include "story/StoryProgressAnalyticsTracker.h"

namespace app {

namespace {

/// The dressing room reaches the story's engine through the host that runs it.
class HostedStoryScriptEngine final : public menus::IStoryScriptEngine {
public:
    explicit HostedStoryScriptEngine(std::shared_ptr<story::IScriptEngineHost> host) : _host(std::move(host)) {}
    // The engine exists only while a story plays, so the result can be null and must not be kept
    // beyond the current use; ask again instead.
    script::Engine* Engine() override { return _host->Engine(); }

private:
    std::shared_ptr<story::IScriptEngineHost> _host;
};

/// The debug overlay reads where the story's engine plays through the same host.
class HostedScriptSpot final : public scene::IScriptSpot {
public:
    explicit HostedScriptSpot(std::shared_ptr<story::IScriptEngineHost> host) : _host(std::move(host)) {}
    std::optional<QString> Current() const override {
        script::Engine* engine = _host->Engine();
        // No engine, or one not yet started, means no spot to show. The null test must come first,
        // as IsStarted is called through the pointer.
        if (engine == nullptr || !engine->IsStarted()) {
            return std::nullopt;
        }
        // The spot can be empty even in a started engine, and that passes through as nullopt
        // rather than as an empty string.
        const std::optional<std::string> spot = engine->MainPlayer().PlaybackSpot();
        return spot ? std::optional<QString>(QString::fromStdString(*spot)) : std::nullopt;
    }

private:
    std::shared_ptr<story::IScriptEngineHost> _host;
};

/// The story's managed windows, made when its engine starts.
const std::vector<std::string> StoryWindows = {"EpisodeEndWindow", "CustomizationUI", "InputWindow"};

} // namespace

void GameInstaller::InstallBindings(base::Container& container) {
    using Lifetime = base::Container::Lifetime;
    // The factories below also ask for types that this method doesn't bind, among them DataFolder,
    // base::IRandom, ITermTranslator and ITextAssetSource. Those bindings must be in the container
    // by the time the services are resolved.
    ProvidersInstaller().InstallBindings(container);
    StatesInstaller().InstallBindings(container);

    container.Bind<rules::IProfileMode, rules::StandardProfileMode>(Lifetime::PerInjection);
    container.BindEager<core::IServicesInitializeService, core::ServicesInitializeService>();
    container.Bind<core::IAuthenticationSystem, core::ServicesAuthenticationSystem>();
    container.Bind<rules::IProfileMigration, rules::ProfileMigration>(Lifetime::PerInjection);
    container.BindMethod<rules::LocalProfileStorage>(Lifetime::PerInjection, [](base::Container& c) {
        // The storage gets the data folder itself, while the script engine's slots go to the saves
        // folder inside it.
        return std::make_shared<rules::LocalProfileStorage>(c.Resolve<DataFolder>()->path);
    });
    container.BindMethod<rules::CloudProfileStorage>(Lifetime::PerInjection, [](base::Container& c) {
        auto store = std::make_shared<core::CloudSaveStore>(c.Resolve<backend::ICloudSave>());
        // The storage refers to a store made just above, whose only owner here is a local
        // variable. Without KeepAlive the store would die when this factory returns and leave the
        // storage with a dangling reference.
        return KeepAlive<rules::CloudProfileStorage>(new rules::CloudProfileStorage(*store), store);
    });
    container.BindMethod<rules::IPlayerProfileManager>(Lifetime::Single, [](base::Container& c) {
        auto migration = c.Resolve<rules::IProfileMigration>();
        auto mode = c.Resolve<rules::IProfileMode>();
        auto storage = c.Resolve<rules::LocalProfileStorage>();
        auto time = c.Resolve<rules::ITimeProvider>();
        auto terms = c.Resolve<rules::ITermTranslator>();
        // The manager receives five plain references, so the same five pointers must be repeated
        // after it. A new constructor dependency has to be added in both places. KeepAlive deletes
        // through the interface type, which therefore needs a virtual destructor.
        return KeepAlive<rules::IPlayerProfileManager>(
            new rules::LocalProfileManager(*migration, *mode, *storage, *time, *terms), migration, mode, storage, time,
            terms);
    });
    container.BindMethod<rules::IMetaConfigCreator>(Lifetime::Single, [](base::Container& c) {
        auto assets = c.Resolve<rules::ITextAssetSource>();
        auto terms = c.Resolve<rules::ITermTranslator>();
        return KeepAlive<rules::IMetaConfigCreator>(new rules::MetaConfigCreator(*assets, *terms), assets, terms);
    });
    // Asks for types bound further down, such as ITimeProvider, IEpisodeProgressResetter and
    // IDailyRewardConfig, so it must not run until those bindings are in place.
    container.BindEagerMethod<rules::IServer>([](base::Container& c) {
        auto profiles = c.Resolve<rules::IPlayerProfileManager>();
        auto catalogue = c.Resolve<rules::IMetaConfigCreator>();
        auto resetter = c.Resolve<rules::IEpisodeProgressResetter>();
        auto time = c.Resolve<rules::ITimeProvider>();
        auto tickets = c.Resolve<rules::IDailyRewardConfig>();
        auto random = c.Resolve<base::IRandom>();
        auto clock = c.Resolve<base::IWallClock>();
        auto receipts = c.Resolve<rules::IReceiptValidator>();
        // Receipts go in as a raw pointer, the other seven as references. None of these forms owns
        // anything, so all eight are listed for KeepAlive.
        return KeepAlive<rules::IServer>(
            new rules::LocalServer(*profiles, *catalogue, *resetter, *time, *tickets, *random, *clock, receipts.get()),
            profiles, catalogue, resetter, time, tickets, random, clock, receipts);
    });
    container.BindEager<monetization::IIAPManager, monetization::IAPManager>();
    container.BindEager<core::IGameSessionService, core::GameSessionService>();
    container.BindEagerMethod<core::ILocalizationService>([](base::Container& c) {
        auto terms = c.Resolve<localization::LocalizationManager>();
        // The story's script engine exists only while a story plays.
        std::shared_ptr<story::IScriptEngineHost> host = c.TryResolve<story::IScriptEngineHost>();
        // Looks the engine up at each call, because a pointer taken now would miss a story that
        // starts later and dangle after one that ends. The result is null when there is no host or
        // no engine; TryResolve allows for a missing host.
        auto findStoryLocalization = [host]() -> script::LocalizationManager* {
            script::Engine* engine = host ? host->Engine() : nullptr;
            return engine ? &engine->Localization() : nullptr;
        };
        // Only terms needs keeping here, since it is passed by reference. The lambda holds its own
        // shared pointer to the host.
        return KeepAlive<core::ILocalizationService>(new core::LocalizationService(*terms, findStoryLocalization),
                                                     terms);
    });
    container.BindMethod<monetization::IShopController>(Lifetime::Single, [](base::Container& c) {
        // The inner lambda outlives this call, so it captures a plain pointer to the container,
        // which must in turn outlive the shop controller. The buy-currency controller is resolved
        // when the lambda is called, not while the shop is being built.
        base::Container* root = &c;
        return std::make_shared<monetization::ShopController>(
            c.Resolve<monetization::IIAPManager>(), c.Resolve<rules::IServer>(), c.Resolve<core::IAnalyticsService>(),
            c.Resolve<core::IUIService>(),
            [root] { return root->Resolve<monetization::IBuyCurrencyViewController>(); });
    });
    container.Bind<core::IUIService, core::UIService>();
    container.BindEager<core::IAnalyticsService, core::AnalyticsService>();
    container.Bind<core::FirebaseAnalyticsProvider>(Lifetime::PerInjection);
    container.Bind<core::ServicesAnalyticsProvider>(Lifetime::PerInjection);
    container.BindEager<monetization::IAdsService, monetization::AdsService>();
    container.Bind<rules::IEpisodeProgressResetter, rules::EpisodeProgressResetter>(Lifetime::PerInjection);
    container.BindEager<core::IPushNotificationsService, core::AndroidPushNotificationsService>();
    container.Bind<monetization::IStoryAdsManager, monetization::StoryAdsManager>();
    container.Bind<core::AssetLoaderProgress>();
    container.Bind<story::IEpisodeContentPreloader, story::EpisodeContentPreloader>();
    container.Bind<core::IStoryProgressAnalyticsTracker, story::StoryProgressAnalyticsTracker>();
    container.Bind<core::ITimeService, core::CloudCodeTimeService>();
    container.Bind<rules::ITimeProvider, core::TimeProvider>();
    container.Bind<monetization::IDailyRewardsController, monetization::DailyRewardsController>();
    container.Bind<monetization::IBuyCurrencyViewController, monetization::BuyCurrencyViewController>();
    container.Bind<rules::IDailyRewardConfig, monetization::ConstantDailyRewardConfig>();

    // The story's script engine runs on the scene's stage; its slots live in the data folder.
    container.BindMethod<story::IScriptEngineHost>(Lifetime::Single, [](base::Container& c) {
        auto scene = c.Resolve<scene::Scene>();
        auto canvas = c.Resolve<scene::Canvas>();
        auto assets = c.Resolve<assets::AssetSystem>();
        // For a data folder /data the slots go to /data/saves.
        auto saves = c.Resolve<DataFolder>()->path / "saves";
        // The host also receives the container by reference. That one isn't in the KeepAlive list,
        // so the container itself must outlive the host; the scene, canvas and assets are held by
        // the deleter.
        return KeepAlive<story::IScriptEngineHost>(
            new story::ScriptEngineHost(c, *scene, *canvas, *assets, saves, nullptr, StoryWindows), scene, canvas,
            assets);
    });
    // This adapter and the next resolve the same interface, and its Single binding above is what
    // makes both see one host. With a host each, they would look at an engine in which no story
    // plays.
    container.BindMethod<menus::IStoryScriptEngine>(Lifetime::Single, [](base::Container& c) {
        return std::make_shared<HostedStoryScriptEngine>(c.Resolve<story::IScriptEngineHost>());
    });
    // Asking for the spot doesn't start an engine through this adapter: it only reads the one the
    // host has at that moment.
    container.BindMethod<scene::IScriptSpot>(Lifetime::Single, [](base::Container& c) {
        return std::make_shared<HostedScriptSpot>(c.Resolve<story::IScriptEngineHost>());
    });
}

} // namespace app
