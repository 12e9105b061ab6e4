/*
 * Builds a menu screen from the real content folder and drives it frame by frame, with fake
 * services behind it. The constructor loads assets, terms and catalogue in that order, then binds
 * the services that instantiated templates are injected with. Loads finish off the main loop, so
 * nothing moves unless a test pumps it through Run or RunUntil. Templates and screens are handed
 * to one unloader, which the destructor disposes before it runs the last frames. The callbacks
 * given to the menu only record their calls in the fixture's fields.
 */
#include "MenuFixture.h"

#include "base/MainLoop.h"
#include "core/assets/AssetProvider.h"
#include "core/assets/AssetUnloader.h"
#include "core/assets/TermTranslator.h"
#include "menus/SceneObjects.h"
#include "menus/main_menu/MainMenuView.h"
#include "menus/main_menu/NovelEpisodeView.h"
#include "platform/assets/ContentManifest.h"
#include "platform/assets/Template.h"
#include "rules/catalogue/ITextAssetSource.h"
#include "rules/catalogue/MetaConfigCreator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTest>
#include <algorithm>

namespace menus::testing {

namespace {

// Stands in where the catalogue converter asks for a text source. A conversion that tries to load
// a text fails at once with the address in the message.
class NoTexts final : public rules::ITextAssetSource {
public:
    base::Task<std::string> LoadTextAsync(std::string address) override {
        throw std::logic_error("no text " + address);
    }
};

protomodel::config::MetaConfig ReadCatalogue(const QString& contentRoot, const rules::ITermTranslator& terms) {
    QFile file(contentRoot + QStringLiteral("/MetaConfig.json"));
    // The expectation records a failure but does not stop the function, so an unopened file still
    // reaches the converter as empty input.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    NoTexts texts;
    return rules::MetaConfigCreator(texts, terms).Convert(file.readAll().toStdString());
}

/// A new player: the starting balances, and every story with empty progress and its first episode available.
protomodel::player::Profile NewProfile(const protomodel::config::MetaConfig& config) {
    protomodel::player::Profile profile;
    profile.currencies.Set(1, 100);
    profile.currencies.Set(2, 1);
    for (const auto& [id, story] : config.stories) {
        profile.storiesProgress.Set(id, "");
        // A story with episodes A and B gets A as available and progress 0 for both. A story
        // without episodes still gets its entry, with an empty list.
        protomodel::player::AvailableEpisodes available;
        if (!story.episodes.empty()) {
            available.episodes.push_back(story.episodes.front());
        }
        profile.availableEpisodes.Set(id, available);
        for (const auto& episode : story.episodes) {
            profile.episodesProgress.Set(episode, 0.0F);
        }
    }
    return profile;
}

} // namespace

MenuFixture::MenuFixture() {
    // The frame clock is shared by the whole process, so it is reset before anything here can read
    // a time left by an earlier test.
    base::FrameClock::Main().Reset();
    assets = std::make_unique<assets::AssetSystem>(assets::ContentManifest::Load(ContentRoot()), &GetScene().Engine());
    assets->ServeSprites(GetScene().Engine());
    localization = localization::LocalizationManager::Load(ContentRoot(), dataDir.path());
    localization->SetLanguage(QStringLiteral("en"));
    // Reads the localization at each call, so the same function serves after a change of language.
    const auto translate = [this](const QString& term, const QStringList& values) {
        return localization->Text(term, values);
    };
    GetScene().SetTranslator(translate);
    // Setting the same translator again on a language change hands the scene its texts anew.
    QObject::connect(localization.get(), &localization::LocalizationManager::LanguageChanged, &GetScene(),
                     [this, translate] { GetScene().SetTranslator(translate); });
    // The scene translates straight through the localization, while the catalogue and the injected
    // objects go through this wrapper. A term overridden here therefore reaches only the latter
    // two.
    terms = std::make_shared<OverriddenTerms>(std::make_shared<core::TermTranslator>(*localization));
    provider = std::make_shared<core::AssetProvider>(*assets);
    unloader = std::make_unique<core::AssetUnloader>();
    // Needs the terms above, and the profile on the next line is built from the stories read here.
    server->config = ReadCatalogue(ContentRoot(), *terms);
    server->profile = NewProfile(*server->config);
    container.BindInstance<rules::ITermTranslator>(terms);
    container.BindInstance<monetization::IShopController>(shop);
    container.BindInstance<rules::IServer>(server);
    container.BindInstance<core::IUIService>(ui);
    container.Bind<core::IAssetUnloader, core::AssetUnloader>(base::Container::Lifetime::PerInjection);
}

MenuFixture::~MenuFixture() {
    // Disposed while the container, the assets and the fakes still exist, since members are
    // destroyed only after this body. The frames that follow let the work set off by the disposal
    // finish.
    unloader->Dispose();
    Run(2);
    // Ends the waits still pending (the ticket timer's, for one), so that no coroutine outlives the test.
    Step(11.0);
    Run(2);
}

// Each pass handles Qt events, then work posted to the main loop, then one frame. The limit is
// five seconds of real time, not of frame time. A condition that already holds returns without
// running a frame.
bool MenuFixture::RunUntil(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        base::MainLoop::Main().WaitAndDrain(std::chrono::milliseconds(2));
        Step();
    }
    // Asked once more, so a condition met by the very last pass still counts as success.
    return condition();
}

void MenuFixture::Run(int frames) {
    for (int i = 0; i < frames; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        base::MainLoop::Main().WaitAndDrain(std::chrono::milliseconds(2));
        Step();
    }
    // Drawn once after the last frame, which RunUntil does not do.
    Draw();
}

QQuickItem* MenuFixture::Instantiate(const std::string& address, bool inject) {
    auto loaded = assets->LoadAsync(address, assets::AssetKind::Template);
    // The load completes through the main loop, so it has to be pumped before the result is read.
    EXPECT_TRUE(RunUntil([&] { return loaded.IsDone(); }));
    auto asset = std::static_pointer_cast<assets::Template>(loaded.Result());
    // The unloader gets both the template and the screen made from it, so that one Dispose covers
    // the two.
    unloader->AddResource(asset);
    QQuickItem* layer = GetCanvas().LayerItem(scene::Layer::Screens);
    QQuickItem* screen = inject ? GetScene().Instantiate(asset->Component(), layer, container)
                                : GetScene().Instantiate(asset->Component(), layer);
    unloader->AttachInstance(screen);
    return screen;
}

MainMenuView* MenuFixture::OpenMainMenu(const std::string& storyId, bool settle,
                                        const std::function<void(MainMenuView&)>& beforeInit) {
    QQuickItem* screen = Instantiate("MainMenu");
    auto* view = FindComponent<MainMenuView>(screen);
    EXPECT_NE(view, nullptr);
    // Drawn before the set-up starts, and beforeInit then gets a view that exists but has not been
    // initialised.
    Draw();
    if (beforeInit) {
        beforeInit(*view);
    }
    // Not awaited: without settle the caller gets the view back while its set-up may still be
    // running. A test that has reset the shop gets the silent bus instead, as there is no shop to
    // take one from.
    base::Forget(view->Init(
        server->config->stories.At(storyId), server, provider, *unloader, shop, ads, shop ? shop->bus : silentShopBus,
        session, dailyRewards, [this] { ++plays; }, [this] { ++shops; },
        [this](const std::string& id) { episodesClicked.push_back(id); },
        [this](const protomodel::story::StoryConfig& story) { storiesChanged.push_back(story.storyId); },
        [this] { ++settings; }, base::CancellationToken::None()));
    if (settle) {
        Run(30);
        // Episode cards are set up once their pictures have loaded off the main loop.
        EXPECT_TRUE(RunUntil([this] {
            const auto cards = GetScene().FindObjectsOfType<NovelEpisodeView>();
            // A card without an episode id is not set up yet. The check also holds when there are
            // no cards at all.
            return std::none_of(cards.begin(), cards.end(), [](auto* card) { return card->EpisodeId().empty(); });
        }));
        Run(2);
    }
    return view;
}

void MenuFixture::Tap(const QQuickItem& item) {
    // A real click on the window at the item's centre, so the item must be in view and uncovered
    // to receive it.
    QTest::mouseClick(&window->Native(), Qt::LeftButton, {}, CentreOf(item));
}

} // namespace menus::testing
