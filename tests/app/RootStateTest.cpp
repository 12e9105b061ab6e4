/*
 * Drives the root state's start-up against hand-written doubles and checks which screen it enters,
 * what it reports and where it stops. The fixture binds the doubles in a container, builds the
 * root state from it and configures that state on a real state machine. A test sets fields on the
 * doubles, runs the activation and then reads the counters and records they kept, so settings have
 * to be made before the activation reaches them. Two tests call the root state directly without an
 * activation, and the last one exercises the window settings on the fixture's real window.
 */
#include "app/RootState.h"

#include "SceneFixture.h"
#include "app/WindowApplicationSettings.h"
#include "base/Container.h"
#include "base/MainLoop.h"
#include "base/ManualWallClock.h"
#include "base/TestSupport.h"
#include "core/analytics/AnalyticsParameters.h"
#include "core/loading/AssetLoaderProgress.h"
#include "core/loading/LoadingTypes.h"
#include "core/session/GameSessionService.h"
#include "core/states/ChooseStoryStateRequest.h"
#include "core/states/RootMenuStateRequest.h"
#include "platform/assets/AssetSystem.h"
#include "rules/FakeServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace app {
namespace {

using core::StateID;
using core::StateTrigger;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using Lines = std::vector<std::string>;

// Keeps the calls as text in their order, so that a test can compare the whole sequence at once.
// Progress updates are left out of the record; otherwise the expected lines would depend on how
// often the loader reports.
class RecordingView final : public core::ILoadingView {
public:
    void Show() override { lines.push_back("Show"); }
    void Hide() override { lines.push_back("Hide"); }
    void SetLoadingProgress(std::shared_ptr<const core::AssetLoaderProgress>) override {}
    void ShowStartFailure(const std::string& reason) override { lines.push_back("Failure: " + reason); }
    Lines lines;
};

// Events stay in sending order together with their parameters, so a test can look at the last one
// or require that exactly one was sent.
class RecordingAnalytics final : public core::IAnalyticsService {
public:
    void Init() override { ++inits; }
    void SendEvent(const std::string& name, const core::AnalyticsParameters& parameters) override {
        events.emplace_back(name, parameters);
    }
    void Dispose() override {}
    int inits = 0;
    std::vector<std::pair<std::string, core::AnalyticsParameters>> events;
};

// Has no wait of its own and reports itself initialized once it has run. The counter lets a test
// tell a backend start that was never attempted from one that took place.
class FakeBackendStart final : public core::IServicesInitializeService {
public:
    bool IsInitialized() const override { return started; }
    base::Task<> InitializeAsync(base::CancellationToken) override {
        ++calls;
        started = true;
        co_return;
    }
    int calls = 0;
    bool started = false;
};

// The answer is read when the sign-in runs, so a test that wants a refusal sets it before the
// activation.
class FakeSignIn final : public core::IAuthenticationSystem {
public:
    base::Task<bool> SignIn(base::CancellationToken) override { co_return answer; }
    bool answer = true;
};

// Whether the clock runs does not depend on the fetch: a test can have a completed InitializeAsync
// and a clock that still stands still, which is the case the ticket checker's second wait is
// about.
class FakeTimeProvider final : public rules::ITimeProvider {
public:
    base::Task<> InitializeAsync(base::CancellationToken) override {
        ++fetches;
        co_return;
    }
    std::chrono::system_clock::time_point GetCurrentServerTime() override { return {}; }
    bool IsRunning() const override { return running; }
    int fetches = 0;
    bool running = true;
};

// Counts its starts and swallows purchases: the callback is never called, so code that waited for
// the outcome of a purchase would not get one here.
class FakeStore final : public monetization::IIAPManager {
public:
    void Initialize() override { ++inits; }
    monetization::ProductPrice GetPrice(const std::string&) override { return {}; }
    void PurchaseItem(const std::string&, monetization::PurchaseCallback) override {}
    int inits = 0;
};

// Being enabled follows from the run count, so a test that sets the count back to 0 also switches
// the tickets off again.
class FakeTickets final : public monetization::IDailyRewardsController {
public:
    base::Task<> RunDailyRewardChecker(base::CancellationToken) override {
        ++runs;
        co_return;
    }
    std::chrono::system_clock::duration GetRewardRemainTime() override { return {}; }
    base::Task<> WatchAd(base::CancellationToken) override { co_return; }
    void WatchAdReadiness(monetization::AdReadiness&, std::function<void(bool)>) override {}
    int GetSkipHoursAmount() override { return 1; }
    int GetTicketRewardsAmount() override { return 1; }
    bool IsEnabled() const override { return runs > 0; }
    int runs = 0;
};

// Starts successfully, but no ad is ever ready, and the show and load calls come back with
// default-constructed responses.
class FakeAds final : public monetization::IAdsService {
public:
    base::Task<monetization::InitializeAdProviderResponse> Initialize(base::CancellationToken) override {
        ++inits;
        co_return monetization::InitializeAdProviderResponse{true};
    }
    void ShowBanner(const std::string&) override {}
    base::Task<monetization::ShowUnitAdResponse> ShowInterstitial(std::string, base::CancellationToken) override {
        co_return monetization::ShowUnitAdResponse{};
    }
    base::Task<monetization::ShowUnitAdResponse> ShowRewarded(std::string, base::CancellationToken) override {
        co_return monetization::ShowUnitAdResponse{};
    }
    base::Task<monetization::ShowUnitAdResponse> ShowRewarded(base::CancellationToken) override {
        co_return monetization::ShowUnitAdResponse{};
    }
    base::Task<monetization::LoadUnitAdResponse> LoadUnitAd(monetization::UnitAdType, std::string,
                                                            base::CancellationToken) override {
        co_return monetization::LoadUnitAdResponse{};
    }
    void HideUnitAd(monetization::UnitAdType, const std::string&) override {}
    bool IsReady(monetization::UnitAdType, const std::string&) override { return false; }
    int inits = 0;
};

// The initial values differ from what the tests expect to find (background running, 60 frames per
// second, landscape), so those checks pass only if the setter was really called.
class FakeApplication final : public IApplicationSettings {
public:
    void SetRunInBackground(bool run) override { background = run; }
    void SetTargetFrameRate(int fps) override { framesPerSecond = fps; }
    void SetScreenOrientation(ScreenOrientation turned) override { orientation = turned; }
    bool background = false;
    int framesPerSecond = 0;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

// Only fills the binding; no test here looks at what it does.
class UnusedLocalization final : public core::ILocalizationService {
public:
    base::Task<> UpdateLanguageForStory() override { co_return; }
};

/// A sub-state that keeps the request it was entered with.
class RequestKeeper final : public core::BaseState {
public:
    // Kept past the entry so that a test can cast it to its concrete type. A second entry replaces
    // it, which is why the tests check the count as well.
    core::StateRequestPtr request;
    int entries = 0;

protected:
    base::Task<> OnEntry(core::StateRequestPtr entryRequest) override {
        ++entries;
        request = std::move(entryRequest);
        co_return;
    }
};

// Sets just the three fields that the choice of the opening story turns on; the others keep their
// defaults.
protomodel::story::StoryConfig Story(std::string id, int priority, bool active) {
    protomodel::story::StoryConfig story;
    story.storyId = std::move(id);
    story.priority = priority;
    story.activity = active;
    return story;
}

/// The root state over doubles of every service, with the real root group and its loading screen.
class RootStateTest : public scene::testing::SceneFixture {
protected:
    RootStateTest() {
        // The fixture is constructed anew for each test, but a function-local static is
        // initialized once per process, so the types are registered a single time.
        static const bool registered = [] {
            core::LoadingTypes::Register();
            return true;
        }();
        (void)registered;
        auto& config = server->nextConfig;
        // The four stories tell wrong choices apart: ignoring the activity flag would give B with
        // 7, taking the last of equal priorities would give C, and taking the lowest active
        // priority would give D.
        config.stories.Add("A", Story("A", 5, true));
        config.stories.Add("B", Story("B", 7, false));
        config.stories.Add("C", Story("C", 5, true));
        config.stories.Add("D", Story("D", 3, true));
        // Earlier sessions make this a returning player, for whom the menu opens. A test that
        // wants a first session clears the whole info instead.
        server->nextProfile.info.emplace().sessionCount = 4;

        auto factories = std::make_shared<core::RootStateFactories>();
        // The factories hand out the fixture's own keepers instead of new states, so a test sees
        // the entry on the object it already holds. They capture this and must not be called once
        // the fixture is gone.
        factories->menu = [this] { return menu; };
        factories->story = [this] { return story; };
        factories->settings = [this] { return settings; };
        factories->chooseStory = [this] { return chooseStory; };
        container.BindInstance<core::GameStateMachine>(machine)
            .BindInstance<core::RootStateFactories>(factories)
            .BindInstance<core::AssetLoaderProgress>(std::make_shared<core::AssetLoaderProgress>())
            .BindInstance<assets::AssetSystem>(std::make_shared<assets::AssetSystem>(
                assets::ContentManifest::Load(ContentRoot()), &GetScene().Engine()))
            .BindInstance<scene::Window>(*window)
            .BindFactory<core::RootStateMachine>()
            .BindInstance<core::ILoadingView>(view)
            .BindInstance<core::ILocalizationService>(std::make_shared<UnusedLocalization>())
            .BindInstance<rules::IServer>(server)
            .BindInstance<core::IServicesInitializeService>(backendStart)
            .BindInstance<core::IAuthenticationSystem>(signIn)
            .BindInstance<monetization::IIAPManager>(store)
            .Bind<core::IGameSessionService, core::GameSessionService>()
            .BindInstance<core::IAnalyticsService>(analytics)
            .BindInstance<monetization::IAdsService>(ads)
            .BindInstance<rules::ITimeProvider>(timeProvider)
            .BindInstance<monetization::IDailyRewardsController>(tickets)
            .BindInstance<IApplicationSettings>(application)
            .BindInstance<base::IWallClock>(clock);
        // Comes after the bindings, because the root state takes its dependencies out of this
        // container.
        root = container.Instantiate<RootState>();
        // The two ways out of Root that the tests follow: the menu for a later session, the story
        // choice for the first. After a failed start-up the machine is still in Root.
        root->MakeDefaultConfig(*machine, StateID::Root)
            .Permit(StateTrigger::ToRootMenu, StateID::RootMenu)
            .Permit(StateTrigger::ToChooseStoryState, StateID::ChooseStory);
    }

    /// Runs the activation to its end, however it ends.
    base::Task<> Activate() {
        // Waits for IsDone, which a failed activation reaches too, so the caller has to ask for
        // the result or for the failure. If the time limit of RunUntil passes first, the task
        // comes back unfinished.
        auto activation = machine->Activate();
        RunUntil([&activation] { return activation.IsDone(); });
        return activation;
    }

    // Gives turns to both Qt's event queue and the base main loop, since the awaited work may need
    // either. The limit is five seconds of real time, whatever the manual clock says. The
    // condition is evaluated once more at the end, so one that came true in the last round still
    // counts, and it must bear being called repeatedly.
    bool RunUntil(const std::function<bool()>& condition) {
        QDeadlineTimer deadline(5000);
        while (!condition() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            base::MainLoop::Main().WaitAndDrain(std::chrono::milliseconds(2));
        }
        return condition();
    }

    // These members are initialized before the constructor body binds them. Destruction runs the
    // other way: the root state is released first, then the container, then the fixture's hold on
    // the doubles and the machine.
    std::shared_ptr<core::GameStateMachine> machine = std::make_shared<core::GameStateMachine>();
    std::shared_ptr<rules::testing::FakeServer> server = std::make_shared<rules::testing::FakeServer>();
    std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<FakeBackendStart> backendStart = std::make_shared<FakeBackendStart>();
    std::shared_ptr<FakeSignIn> signIn = std::make_shared<FakeSignIn>();
    std::shared_ptr<FakeTimeProvider> timeProvider = std::make_shared<FakeTimeProvider>();
    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
    std::shared_ptr<FakeTickets> tickets = std::make_shared<FakeTickets>();
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<FakeApplication> application = std::make_shared<FakeApplication>();
    std::shared_ptr<base::ManualWallClock> clock = std::make_shared<base::ManualWallClock>();
    std::shared_ptr<RequestKeeper> menu = std::make_shared<RequestKeeper>();
    std::shared_ptr<RequestKeeper> chooseStory = std::make_shared<RequestKeeper>();
    std::shared_ptr<RequestKeeper> story = std::make_shared<RequestKeeper>();
    std::shared_ptr<RequestKeeper> settings = std::make_shared<RequestKeeper>();
    base::Container container;
    std::shared_ptr<RootState> root;
};

TEST_F(RootStateTest, ALaterSessionOpensTheMenuOnTheFirstActiveStoryOfHighestPriority) {
    auto activation = Activate();
    activation.Result();
    EXPECT_EQ(server->sessionCountIncreases, 1);
    ASSERT_EQ(menu->entries, 1);
    // The cast gives null if the menu was entered with another kind of request, so the pointer is
    // asserted before the story is read from it.
    const auto* request = dynamic_cast<const core::RootMenuStateRequest*>(menu->request.get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->activeStory.storyId, "A") << "B is inactive; A and C tie and A comes first";
    EXPECT_EQ(chooseStory->entries, 0);
    // The exact match also rules out that the start-up showed the screen again or reported a
    // failure on the way.
    EXPECT_THAT(view->lines, ElementsAre("Hide"));
    EXPECT_TRUE(application->background);
    EXPECT_EQ(application->framesPerSecond, 60);
    EXPECT_EQ(ads->inits, 1);
    EXPECT_EQ(backendStart->calls, 1);
    EXPECT_EQ(store->inits, 1);
}

TEST_F(RootStateTest, TheFirstSessionOpensTheStoryChoice) {
    server->nextProfile.info.reset(); // a new profile counts from 0
    auto activation = Activate();
    activation.Result();
    ASSERT_EQ(chooseStory->entries, 1);
    EXPECT_NE(dynamic_cast<const core::ChooseStoryStateRequest*>(chooseStory->request.get()), nullptr);
    EXPECT_EQ(menu->entries, 0);
}

TEST_F(RootStateTest, TheStartUpReportsItsDurationInWholeSeconds) {
    // Holds the server's initialization open, so that the clock can be moved while the start-up is
    // being timed. Without the gate nothing would keep the activation from ending before the clock
    // advances.
    server->initializeGate.emplace();
    base::testing::LogCapture log;
    // Called on the machine itself: the fixture's Activate would keep pumping for its full five
    // seconds while the gate is closed.
    auto activation = machine->Activate();
    clock->Advance(std::chrono::milliseconds(2970));
    server->initializeGate->SetResult();
    RunUntil([&activation] { return activation.IsDone(); });
    activation.Result();
    EXPECT_THAT(log.Text(), HasSubstr("[RootState:Activate] end. Execution time: 2.97 seconds"));
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_EQ(analytics->events.back().first, "AppLoadingFinished");
    // The fraction is cut off, not rounded: 2970 ms appear in the log as 2.97 seconds and in the
    // event as 2, where rounding would give 3.
    EXPECT_THAT(analytics->events.back().second, ElementsAre(Pair("Duration", backend::AnalyticsValue(2))));
}

TEST_F(RootStateTest, WithoutASignInTheServerClockAndTicketsStayOffButTheStoreStarts) {
    signIn->answer = false;
    Activate().Result();
    EXPECT_EQ(analytics->inits, 1);
    // The clock double reports itself running here, so it is the refused sign-in and not a stopped
    // clock that keeps the fetch and the ticket checker away.
    EXPECT_EQ(timeProvider->fetches, 0);
    EXPECT_EQ(tickets->runs, 0);
    EXPECT_EQ(store->inits, 1);
}

TEST_F(RootStateTest, TheTicketCheckerWaitsForTheServerAndForTheServerClock) {
    struct Case {
        bool serverRunning;
        bool clockRunning;
        int expectedRuns;
        std::string expectedError;
    };
    const std::vector<Case> cases = {
        {true, true, 1, ""},
        {false, true, 0, "Failed to initialize daily rewards service by server initialize timeout"},
        {true, false, 0, "Failed to initialize daily rewards service by time provider initialize timeout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expectedError);
        server->running = c.serverRunning;
        timeProvider->running = c.clockRunning;
        // All cases share one fixture. Without this reset the run counted in the first case would
        // still be there in the next two, which expect 0.
        tickets->runs = 0;
        base::testing::LogCapture log;
        // Called directly, so that only this step and its waits run and not the whole start-up.
        auto started = root->InitTimeService({});
        // With the server down, 9.9 s is just short of the 10 s limit and the further 0.2 s makes
        // 10.1 s, just past it. With the server running the task must be done after 9.9 s even
        // when the clock stands still, so the wait for the clock has to end within that time.
        Step(9.9);
        if (c.serverRunning) {
            EXPECT_TRUE(started.IsDone());
        } else {
            EXPECT_FALSE(started.IsDone()) << "the wait for the server lasts 10 s of frame time";
            Step(0.2);
        }
        ASSERT_TRUE(started.IsDone());
        started.Result();
        EXPECT_EQ(tickets->runs, c.expectedRuns);
        if (!c.expectedError.empty()) {
            EXPECT_THAT(log.Text(), HasSubstr(c.expectedError));
        }
    }
}

TEST_F(RootStateTest, AFailedServerStartStopsTheStartUpAndSaysWhy) {
    // This text has to reach the log twice, alone after the state's name and in brackets within
    // the summary, while the view gets only a localization key.
    server->initializeError = std::make_exception_ptr(std::invalid_argument("Can't parse hidden for id: tickets_xl"));
    base::testing::LogCapture log;
    auto activation = Activate();
    EXPECT_TRUE(activation.IsFailed());
    // Exactly one event: a failed start-up must not report AppLoadingFinished as well.
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].first, "AppLoadingFunnel");
    EXPECT_THAT(analytics->events[0].second,
                ElementsAre(Pair("Label", backend::AnalyticsValue(std::string("Failed")))));
    EXPECT_THAT(log.Text(), HasSubstr("[RootState:Activate] Can't parse hidden for id: tickets_xl"));
    EXPECT_THAT(log.Text(), HasSubstr("the start-up stopped: the game data could not be loaded (Can't parse hidden"));
    ASSERT_EQ(view->lines.size(), 1u);
    EXPECT_EQ(view->lines[0], "Failure: UI/Start_Failed_Data") << "the player reads the reason in their language";
    EXPECT_EQ(backendStart->calls, 0) << "the backend start needs a running server";
    EXPECT_EQ(server->sessionCountIncreases, 0) << "nothing may touch a profile that was not loaded";
    EXPECT_EQ(machine->State(), StateID::Root);
}

TEST_F(RootStateTest, ACatalogueWithoutAnActiveStoryStopsTheStartUpOnScreen) {
    // The catalogue itself still loads and only its stories are switched off, so the failure
    // arises when a story is chosen and shows its own key instead of the one for unreadable data.
    for (auto& [id, story] : server->nextConfig.stories) {
        story.activity = false;
    }
    base::testing::LogCapture log;
    auto activation = Activate();
    EXPECT_TRUE(activation.IsFailed());
    EXPECT_THAT(log.Text(), HasSubstr("the catalogue has no active story"));
    ASSERT_EQ(view->lines.size(), 1u);
    EXPECT_EQ(view->lines[0], "Failure: UI/Start_Failed_No_Story");
    EXPECT_EQ(machine->State(), StateID::Root);
}

TEST_F(RootStateTest, TheLandscapeScreenIsAskedForSidewaysWithTheLeftSideDown) {
    root->SetLandScapeOrientation();
    EXPECT_EQ(application->orientation, ScreenOrientation::LandscapeLeft);
}

TEST_F(RootStateTest, TheWindowTurnsWithItsContentAndOnlyOnce) {
    WindowApplicationSettings settings(*window);
    const QSize upright = window->Native().size();
    // A precondition of the whole test: the transposed size of a square window equals the size
    // itself, and a turn could not be seen.
    ASSERT_LT(upright.width(), upright.height());
    // The new size may reach the native window only through later events, so it is polled rather
    // than read straight after the call.
    const auto sizeIs = [this](QSize size) {
        return RunUntil([this, size] { return window->Native().size() == size; });
    };

    settings.SetScreenOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(sizeIs(upright.transposed()));
    settings.SetScreenOrientation(ScreenOrientation::LandscapeLeft);
    // An unwanted second turn could arrive late as well. Events are therefore processed for 200 ms
    // first; a comparison right after the call could pass with a turn still pending.
    for (QDeadlineTimer settle(200); !settle.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_EQ(window->Native().size(), upright.transposed()) << "asked twice, turned once";
    EXPECT_EQ(window->Orientation(), Qt::LandscapeOrientation);
    // The width in canvas units stays at Canvas::Width even in a turned window, so the new
    // proportions show in the height, which drops below it.
    EXPECT_DOUBLE_EQ(GetCanvas().width(), scene::Canvas::Width);
    EXPECT_LT(GetCanvas().height(), GetCanvas().width()) << "the canvas fits the turned window";

    settings.SetScreenOrientation(ScreenOrientation::Portrait);
    EXPECT_TRUE(sizeIs(upright));
    EXPECT_EQ(window->Orientation(), Qt::PortraitOrientation);
}

} // namespace
} // namespace app
