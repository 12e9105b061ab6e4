#pragma once

#include "SceneFixture.h"
#include "StoryTestSupport.h"
#include "core/assets/AssetProvider.h"
#include "core/assets/AssetUnloader.h"
#include "core/session/SceneContext.h"
#include "core/session/StorePage.h"
#include "monetization/ads/MockAdsService.h"
#include "monetization/shop/IShopController.h"
#include "monetization/tickets/IBuyCurrencyViewController.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/ContentManifest.h"
#include "story/ScriptEngineHost.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

namespace story::testing {

class FakeBuyCurrency final : public monetization::IBuyCurrencyViewController {
public:
    base::Task<> Show(base::CancellationToken) override {
        ++shown;
        co_return;
    }
    int shown = 0;
};

class FakeShop final : public monetization::IShopController {
public:
    monetization::ShopDispatcher& Dispatcher() override { return _bus; }
    monetization::ProductPrice GetPrice(const std::string&) override { return {}; }
    base::Task<bool> Purchase(std::string shopItemId) override {
        bought.push_back(shopItemId);
        co_return answer;
    }
    Lines bought;
    bool answer = true;

private:
    monetization::ShopDispatcher _bus{"ShopDispatcher", monetization::ShopEventTypes{}};
};

/// The real stage and templates of the game on a shown window, with the real rules server and scripts held in
/// memory; the story plays on the script engine made by the game's own host.
class StageFixture : public scene::testing::SceneFixture, public ServerFixture {
public:
    StageFixture() {
        catalogue.Character("MoviesKQ", true, {"Brave", "Kind"}).Character("Vince", false);
        catalogue.Story("StoryMovie", "MoviesKQ", {"Movie_E1"});
        catalogue.config.personalities.At("Brave").Icon = "PersonalityBraveIcon";
        catalogue.config.personalities.At("Brave").Title = "Personalities/Brave/Title";
        terms.texts["Characters/MoviesKQ"] = "Quinn";
        terms.texts["Characters/Vince"] = "Vince";
        session->story = "StoryMovie";
        session->episode = "Movie_E1";
    }
    ~StageFixture() override {
        if (host) {
            host->DestroyEngine(); // as the story state ends it, while the stage is still up
        }
        host.reset();
        FinishBackgroundWork();
        for (const auto& load : episodeContent) {
            load.Abandon();
        }
        Frames(2);
        sceneContext.reset();
    }

    void AddPaidAnswer(const std::string& id, std::int32_t cost) {
        protomodel::paidAnswer::PaidAnswerConfig answer;
        answer.id = id;
        answer.cost = cost;
        catalogue.config.paidAnswers.Add(id, answer);
    }
    void SetSoft(std::int64_t amount) { Live().currencies.Set(1, amount); }
    /// Saves what the window shows under the name when MATINEE_SCREENSHOT_DIR names a folder.
    void SaveScreenshot(const QString& name) {
        if (const QString folder = qEnvironmentVariable("MATINEE_SCREENSHOT_DIR"); !folder.isEmpty()) {
            Draw();
            EXPECT_TRUE(window->Grab().save(folder + QStringLiteral("/") + name + QStringLiteral(".png")));
        }
    }

    void Start() {
        MakeHost();
        auto start = host->StartEngine();
        // The stage's templates compile off the frame, which takes a while on a busy machine.
        SettleWhileWorking([&] { return start.IsDone(); });
        ASSERT_TRUE(start.IsDone());
        start.Result();
    }
    /// What the story state has before it starts the engine: the services, the episode's first content, the host.
    void MakeHost() {
        StartServer();
        container.BindInstance<rules::IServer>(server);
        container.BindInstance<core::IGameSessionService>(session);
        container.BindInstance<core::IUIService>(ui);
        container.BindInstance<core::IAnalyticsService>(analytics);
        container.BindInstance<rules::ITermTranslator>(terms);
        container.BindInstance<monetization::IBuyCurrencyViewController>(*buyCurrency);
        container.BindInstance<monetization::IShopController>(*shop);
        container.BindInstance<core::IAssetProvider>(*assetProvider);
        // The episode-end window is made with the engine and asks for these.
        container.Bind<core::IAssetUnloader, core::AssetUnloader>(base::Container::Lifetime::PerInjection);
        container.BindInstance<monetization::IAdsService>(std::make_shared<monetization::MockAdsService>());
        container.BindInstance<monetization::IDailyRewardsController>(std::make_shared<IdleDailyRewards>());
        container.BindInstance<monetization::IStoryAdsManager>(std::make_shared<CountingStoryAds>());
        sceneContext.emplace(container);
        assetSystem->ServeSprites(GetScene().Engine());
        // What the episode's first line needs, as the story state preloads it: its stage file, figures and places.
        episodeContent.push_back(assetSystem->LoadByLabel(session->episode + "Init"));
        SettleWhileWorking([&] { return episodeContent.back().IsDone(); });
        host = std::make_shared<ScriptEngineHost>(container, GetScene(), GetCanvas(), *assetSystem,
                                                  slots.path().toStdString(), &scripts);
        container.BindInstance<IScriptEngineHost>(host);
        container.BindInstance<core::StorePage>(
            std::make_shared<core::StorePage>(core::StorePage{"https://matinee.example/app"}));
    }

    /// Plays the script to its first wait.
    void Play(const std::string& text, const std::string& name = "Movie_E1_Part1", int frames = 90) {
        if (!host) {
            Start();
        }
        scripts.Add(name, text);
        auto play = host->Engine()->MainPlayer().PreloadAndPlay(name);
        Settle({}, frames);
        ASSERT_TRUE(play.IsDone());
        play.Result();
    }
    /// Runs frames (1/60 s each) and lets file and template work finish, until `done` or a quiet spell.
    void Settle(const std::function<bool()>& done = {}, int frames = 90) {
        for (int frame = 0; frame < frames && !(done && done()); ++frame) {
            Frames(1);
            QCoreApplication::processEvents();
            base::MainLoop::Main().WaitAndDrain(std::chrono::milliseconds(1));
        }
    }
    /// Frames until `done`, for work that finishes off the frame (decoding, compiling): up to ten seconds of frames
    /// at once, then a frame every tenth of a second of real time, for a minute at most on a busy machine.
    void SettleWhileWorking(const std::function<bool()>& done) {
        Settle(done, 600);
        QElapsedTimer took;
        took.start();
        while (!done() && took.elapsed() < 60'000) {
            base::MainLoop::Main().WaitAndDrain(std::chrono::milliseconds(100));
            Settle({}, 1);
        }
    }
    void Seconds(double seconds) { Settle({}, static_cast<int>(seconds * 60)); }
    /// A real tap at the middle of the item.
    void TapOn(QQuickItem& item) {
        Draw();
        QTest::mouseClick(&window->Native(), Qt::LeftButton, {}, CentreOf(item));
        QCoreApplication::processEvents();
    }
    QQuickItem* Find(const QString& name) { return GetScene().FindByName(name); }
    /// The answer card whose text reads `text`.
    QQuickItem* Answer(const QString& text);
    Lines Seen() { return toasts.Take(); }

    QTemporaryDir slots;
    script::testing::MemoryScripts scripts;
    base::Container container;
    std::optional<core::SceneContext> sceneContext;
    std::shared_ptr<FakeSession> session = std::make_shared<FakeSession>(server);
    script::testing::Transcript toasts;
    std::shared_ptr<FakeUIService> ui = std::make_shared<FakeUIService>(toasts);
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeBuyCurrency> buyCurrency = std::make_shared<FakeBuyCurrency>();
    std::shared_ptr<FakeShop> shop = std::make_shared<FakeShop>();
    std::shared_ptr<assets::AssetSystem> assetSystem =
        std::make_shared<assets::AssetSystem>(assets::ContentManifest::Load(ContentRoot()), &GetScene().Engine());
    std::shared_ptr<core::AssetProvider> assetProvider = std::make_shared<core::AssetProvider>(*assetSystem);
    std::shared_ptr<ScriptEngineHost> host;
    /// The content of the episode's first line.
    std::vector<assets::LoadOperation> episodeContent;
};

} // namespace story::testing
