/*
 * Builds a whole run of the shop's services over one data folder, tears it down again, and gives
 * tests helpers to press buttons and read the saved profile. The constructor makes what outlasts a
 * run (translator, text assets, config creator) and calls Start; a test can then call Stop and
 * Start to act out a restart. Start works from storage up to the view controllers, and Stop takes
 * them down roughly in reverse. Settle drives the main loop, Qt events, frames and file writes, so
 * asynchronous work moves on only while a test calls it or something that does.
 */
#include "ShopGame.h"

#include "base/DurableFile.h"
#include "monetization/MonetizationTypes.h"
#include "platform/scene/Button.h"

#include <QCoreApplication>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace monetization::testing {

ShopGame::ShopGame() {
    // A function-local static runs its initialiser once per process, while a fixture object is
    // made for each test, so the types are registered a single time.
    static const bool registered = [] {
        MonetizationTypes::Register();
        return true;
    }();
    (void)registered;
    translator = std::make_unique<core::TermTranslator>(*terms);
    textAssets = std::make_unique<core::TextAssetSource>(assetSystem);
    configCreator = std::make_unique<rules::MetaConfigCreator>(*textAssets, *translator);
    std::filesystem::create_directories(DataFolder());
    Start();
}

ShopGame::~ShopGame() {
    // Stop also covers a test that has already stopped and started again: it takes down whichever
    // run is current.
    Stop();
    base::DurableFile::WaitForWrites(std::chrono::seconds(5));
}

void ShopGame::Start() {
    storage = std::make_unique<rules::LocalProfileStorage>(DataFolder());
    profiles = std::make_unique<rules::LocalProfileManager>(migration, mode, *storage, time, *translator);
    container = std::make_unique<base::Container>();
    context = std::make_unique<core::SceneContext>(*container);
    auto provider = std::make_shared<core::AssetProvider>(assetSystem);
    container->BindInstance<assets::AssetSystem>(assetSystem);
    container->BindInstance<core::IAssetProvider>(provider);
    container->Bind<core::IAssetUnloader, core::AssetUnloader>(base::Container::Lifetime::PerInjection);
    container->BindInstance<core::IAnalyticsService>(analytics);
    container->BindInstance<scene::Window>(*window);

    sheet = container->Instantiate<SandboxPurchaseSheet>();
    // The game's own store settings (prices, keys), as the sandboxes' installer reads them.
    std::ifstream settings(std::string(std::getenv("MATINEE_SOURCE_DIR")) + "/content/settings.json");
    std::stringstream settingsText;
    // The text is read once and parsed twice, by the sandbox store and by the receipt validator,
    // so both work from the same settings.
    settingsText << settings.rdbuf();
    sandboxStore = std::make_shared<store::SandboxStore>(
        DataFolder() / "store", store::SandboxStore::Settings::FromJson(settingsText.str()), *sheet);
    validator = std::make_shared<StoreReceiptValidator>(StoreReceiptValidator::FromSettings(settingsText.str()));
    server = std::make_shared<rules::LocalServer>(*profiles, *configCreator, resetter, time, tickets, random, wallClock,
                                                  validator.get());
    auto started = server->Initialize();
    Finish(started);
    container->BindInstance<rules::IServer>(std::shared_ptr<rules::IServer>(server));

    presenter = container->Instantiate<SandboxAdPresenter>();
    network = std::make_shared<ads::SandboxAdNetwork>(*presenter);
    audioPause = std::make_shared<AudioPause>();
    adsService = std::make_shared<AdsService>(
        network, std::make_shared<AdsSettings>(AdsSettings{"1a2b3c4d5", "9f8e7d6c5", "child"}), audioPause);
    container->BindInstance<IAdsService>(std::shared_ptr<IAdsService>(adsService));
    iap = std::make_shared<IAPManager>(server, sandboxStore, validator);
    container->BindInstance<IIAPManager>(std::shared_ptr<IIAPManager>(iap));
    container->Bind<core::IUIService, core::UIService>();
    ui = container->Resolve<core::IUIService>();
    // The controller gets a function rather than the pointer because buyCurrency is made further
    // down; the function reads the member when called, and gives null before that point and after
    // Stop has reset it.
    shop = std::make_shared<ShopController>(iap, server, analytics, ui, [this] { return buyCurrency; });
    container->BindInstance<IShopController>(std::shared_ptr<IShopController>(shop));
    // The time provider, reward config and translator are passed as aliasing shared_ptrs with an
    // empty owner: they point at fixture members, count no references and delete nothing. The
    // fixture's members must therefore outlive the controller, which Stop sees to by resetting it
    // first.
    dailyRewards = std::make_shared<DailyRewardsController>(
        server, adsService, std::shared_ptr<rules::ITimeProvider>(std::shared_ptr<rules::ITimeProvider>(), &time),
        notifications,
        std::shared_ptr<rules::IDailyRewardConfig>(std::shared_ptr<rules::IDailyRewardConfig>(), &tickets), analytics,
        std::shared_ptr<rules::ITermTranslator>(std::shared_ptr<rules::ITermTranslator>(), translator.get()));
    container->BindInstance<IDailyRewardsController>(std::shared_ptr<IDailyRewardsController>(dailyRewards));
    buyCurrency = container->Instantiate<BuyCurrencyViewController>();

    // As the start-up does: the store once signed in; the ads come last, after the first screen (StartAds).
    iap->Initialize();
    // Cleared for each run, so that StartAds works again after a restart.
    adsStarted = false;
    Settle();
}

void ShopGame::StartAds() {
    // The exchange sets the flag and returns its former value in one step, so a second call in the
    // same run leaves here.
    if (std::exchange(adsStarted, true)) {
        return;
    }
    base::Forget(adsService->Initialize({}));
    Settle();
}

void ShopGame::Stop() {
    // The services go first, so that nothing they had under way runs on in the frames below.
    buyCurrency.reset();
    dailyRewards.reset();
    shop.reset();
    ui.reset();
    iap.reset();
    adsService.reset();
    network.reset();
    presenter.reset();
    server.reset();
    sandboxStore.reset();
    sheet.reset();
    for (QQuickItem* layer :
         {GetCanvas().LayerItem(scene::Layer::Windows), GetCanvas().LayerItem(scene::Layer::Overlay)}) {
        // childItems returns its list by value, so destroying a child does not disturb the loop.
        for (QQuickItem* child : layer->childItems()) {
            GetScene().Destroy(child);
        }
    }
    Run(0.05);
    // A save begun in those frames finishes while the rules server that waits for it is still there.
    base::DurableFile::WaitForWrites(std::chrono::seconds(5));
    base::MainLoop::Main().Drain();
    // The context goes before the container it was built over, and likewise the profile manager
    // before the storage it refers to.
    context.reset();
    container.reset();
    profiles.reset();
    storage.reset();
}

void ShopGame::Settle(double seconds) {
    // At the default 0.3 this makes about six rounds. Each one takes in finished loads, then Qt
    // events, then frames, then waits for the writes those frames began and drains the loop again,
    // so that a round's results are seen by the next.
    for (double passed = 0; passed < seconds; passed += 0.05) {
        // Files load off the main loop, which then hears of them.
        base::MainLoop::Main().WaitAndDrain(std::chrono::milliseconds(10));
        QCoreApplication::processEvents();
        Run(0.05);
        base::DurableFile::WaitForWrites(std::chrono::seconds(5));
        base::MainLoop::Main().Drain();
    }
    Draw();
}

rules::Profile ShopGame::SavedProfile() const {
    // Reads the file and not the server's profile in memory, so a test sees only what has really
    // been written.
    std::ifstream file(DataFolder() / "LocalProfile.bytes", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return rules::Profile::Decode(bytes.str());
}

std::int64_t ShopGame::SavedBalance(rules::CurrencyId currency) const {
    if (!std::filesystem::exists(DataFolder() / "LocalProfile.bytes")) {
        return -1;
    }
    const auto profile = SavedProfile();
    const auto* held = profile.currencies.TryGet(static_cast<std::int32_t>(currency));
    // A currency the profile has no entry for counts as 0, which keeps it apart from the -1 for a
    // missing file.
    return held ? *held : 0;
}

scene::Button* ShopGame::ButtonWithTerm(const QString& term) {
    for (auto* button : GetCanvas().findChildren<scene::Button*>()) {
        // A hidden or disabled button is passed over, so null can also mean that the button exists
        // but cannot be pressed.
        if ((button->Term() == term || button->Text() == term) && button->isVisible() && button->IsInteractable()) {
            return button;
        }
    }
    return nullptr;
}

void ShopGame::TapTerm(const QString& term) {
    Draw();
    auto* button = ButtonWithTerm(term);
    // A failed ASSERT leaves only this helper; the calling test runs on after it.
    ASSERT_NE(button, nullptr) << term.toStdString();
    Tap(*button);
}

} // namespace monetization::testing
