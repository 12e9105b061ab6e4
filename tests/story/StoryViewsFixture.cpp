/*
 * Builds the real screens over the fakes and drives them as a player would. The constructor
 * prepares assets and translation, Start brings up server, bindings, scene context and engine in
 * that order, and Make then puts injected templates on the screen. Settle moves both the story's
 * frame clock and Qt's event queue, which the other steps rely on to finish.
 */
#include "StoryViewsFixture.h"

#include "core/session/StorePage.h"

namespace story::testing {

StoryViewsFixture::StoryViewsFixture()
    : assetSystem(assets::ContentManifest::Load(ContentRoot()), &GetScene().Engine()) {
    assetSystem.ServeSprites(GetScene().Engine());
    localization = std::make_unique<localization::LocalizationManager>(
        localization::TermCatalog::Load(ContentRoot() + QStringLiteral("/terms")), folder.path(), QStringLiteral("en"));
    // The lambda looks the localization manager up at each call, so it must exist whenever the
    // scene translates a term.
    GetScene().SetTranslator(
        [this](const QString& term, const QStringList& values) { return localization->Text(term, values); });
}

StoryViewsFixture::~StoryViewsFixture() {
    // The engine goes first, while the services and the scene context are still there; two frames
    // then run what its end has queued.
    host.DestroyEngine();
    Settle(2);
    sceneContext.reset();
}

void StoryViewsFixture::Start() {
    StartServer();
    container.BindInstance<rules::IServer>(server);
    container.BindInstance<core::IGameSessionService>(session);
    container.BindInstance<core::IUIService>(ui);
    container.BindInstance<rules::ITermTranslator>(terms);
    container.BindInstance<core::IAnalyticsService>(analytics);
    container.BindInstance<monetization::IShopController>(shop);
    container.BindInstance<monetization::IStoryAdsManager>(storyAds);
    container.BindInstance<monetization::IDailyRewardsController>(dailyRewards);
    container.BindInstance<monetization::IAdsService>(ads);
    container.BindInstance<core::IAssetProvider>(assetProvider);
    container.BindInstance<IScriptEngineHost>(host);
    container.BindInstance<core::StorePage>(
        std::make_shared<core::StorePage>(core::StorePage{"https://matinee.example/app"}));
    container.Bind<core::IAssetUnloader, core::AssetUnloader>(base::Container::Lifetime::PerInjection);
    // Made after the last binding and before the engine starts, so that both find the services
    // bound.
    sceneContext.emplace(container);
    auto start = host.StartEngine();
    Settle(1);
    // On failure this leaves only Start; the calling test goes on unless it checks for a fatal
    // failure.
    ASSERT_TRUE(start.IsDone());
    start.Result();
}

QQuickItem* StoryViewsFixture::Make(const std::string& address) {
    auto load = assetSystem.LoadAsync(address, assets::AssetKind::Template);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // qWaitFor runs Qt's events only, so the main loop is drained here for the load to be able
        // to finish.
        base::MainLoop::Main().Drain();
        return load.IsDone();
    }));
    auto loaded = std::static_pointer_cast<assets::Template>(load.Result());
    // Keeps the template alive after Make returns, while its item is still on the screen.
    templates.push_back(loaded);
    QQuickItem* made =
        GetScene().Instantiate(loaded->Component(), GetCanvas().LayerItem(scene::Layer::Screens), container);
    GetCanvas().Place(made, scene::Layer::Screens);
    return made;
}

void StoryViewsFixture::Settle(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Frames(1);
        QCoreApplication::processEvents();
        // Qt's events may queue new main loop work after Frames has drained it, hence the second
        // drain.
        base::MainLoop::Main().Drain();
    }
}

void StoryViewsFixture::TapOn(const QQuickItem& item) {
    // Drawn first so that the layout is up to date when the item's centre is computed.
    Draw();
    QTest::mouseClick(&window->Native(), Qt::LeftButton, {}, CentreOf(item));
    QCoreApplication::processEvents();
}

void StoryViewsFixture::SaveScreenshot(const QString& name) {
    const QString folderName = qEnvironmentVariable("MATINEE_SCREENSHOT_DIR");
    if (folderName.isEmpty()) {
        return;
    }
    Draw();
    // Once a folder is named, a picture that cannot be saved fails the test.
    EXPECT_TRUE(window->Grab().save(folderName + QStringLiteral("/") + name + QStringLiteral(".png")));
}

} // namespace story::testing
