/*
 * Drives the ad provider and the service above it against a sandbox network, with a scripted
 * presenter standing in for the viewer. Time moves only when a test advances the shared frame
 * clock, so an operation is seen pending first and answered after some frames. A usual run starts
 * the network, loads an ad, shows it, lets a few frames pass and then calls Finish to say whether
 * the reward was earned. Loads and shows answer with a state rather than an exception, while a
 * cancelled start throws when its result is read. The last tests cover the mock service, the text
 * form of a response and the settings parser.
 */
#include "Fakes.h"
#include "base/FrameClock.h"
#include "monetization/ads/AdsService.h"
#include "monetization/ads/AdsSettings.h"
#include "monetization/ads/AudioPause.h"
#include "monetization/ads/IronSourceProvider.h"
#include "monetization/ads/MockAdsService.h"
#include "monetization/ads/UnitAdProcessor.h"
#include "platform/ads/SandboxAdNetwork.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sstream>

namespace monetization {
namespace {

using Load = LoadUnitAdResponse::State;
using Show = ShowUnitAdResponse::State;
using testing::ScriptedPresenter;

AdsSettings Settings() {
    // The provider tests expect the second key to reach the network, and the third value to name
    // the metadata entry that is set to true.
    return AdsSettings{"1a2b3c4d5", "9f8e7d6c5", "child_directed"};
}

/// Remembers every change of the sound pause.
class PauseLog final : public IAudioPause {
public:
    // Keeps repeated equal values too, so overlapping shows can be told from a single one.
    std::vector<bool> changes;
    void SetPaused(bool paused) override { changes.push_back(paused); }
};

class AdsTest : public ::testing::Test {
protected:
    // The clock is one object for the whole process, so each test resets it before its body runs.
    // The members below are already built at this point.
    AdsTest() { base::FrameClock::Main().Reset(); }

    // Five frames of 16 ms make 80 ms, enough for the sandbox to answer a start or a load in these
    // tests.
    void Frames(int count = 5) {
        for (int i = 0; i < count; ++i) {
            base::FrameClock::Main().Advance(std::chrono::milliseconds(16));
        }
    }
    void Start() {
        auto started = provider.Initialize({});
        Frames();
        // ASSERT leaves only this helper, not the test that called it; reading Result from an
        // unfinished operation is what it guards against.
        ASSERT_TRUE(started.IsDone());
        ASSERT_TRUE(started.Result().initialized);
    }
    /// Loads a rewarded video and waits until it is ready.
    void Ready(UnitAdType type = UnitAdType::RewardAd) {
        // The placement is the same for each format here; only the type selects what is loaded.
        auto load = provider.Load(type, "Rewarded", {});
        Frames();
        ASSERT_TRUE(load.IsDone());
        ASSERT_EQ(load.Result().Result, Load::Success);
    }

    // The order of these three matters: the network uses the presenter and the provider uses the
    // network, so each is built after what it needs and destroyed before it.
    ScriptedPresenter presenter;
    ads::SandboxAdNetwork network{presenter};
    IronSourceProvider provider{network, Settings()};
};

TEST_F(AdsTest, TheProviderStartsTheNetworkWithThePlatformsKeyAndTheChildDirectedFlag) {
    auto started = provider.Initialize({});
    EXPECT_FALSE(started.IsDone());
    // Key and metadata are checked before any frame has passed, so Initialize must hand them over
    // in the call itself.
    EXPECT_EQ(network.AppKey(), "9f8e7d6c5");
    EXPECT_EQ(network.MetaData("child_directed"), "true");
    Frames();
    ASSERT_TRUE(started.IsDone());
    EXPECT_TRUE(started.Result().initialized);
    auto again = provider.Initialize({});
    ASSERT_TRUE(again.IsDone()) << "the one completion source answers at once once completed";
    EXPECT_TRUE(again.Result().initialized);
}

TEST_F(AdsTest, ACancelledStartEndsTheCallersWaitOnly) {
    // The network will not report a start, which leaves cancellation as the one way for the wait
    // to end.
    network.SetBehaviour({.initializes = false});
    base::CancellationSource cancel;
    auto started = provider.Initialize(cancel.Token());
    cancel.Cancel();
    ASSERT_TRUE(started.IsDone());
    EXPECT_THROW(started.Result(), base::OperationCancelled);
}

TEST(AdsStart, AStartPendingWhenItsProviderGoesEndsCancelled) {
    ScriptedPresenter presenter;
    ads::SandboxAdNetwork network{presenter};
    network.SetBehaviour({.initializes = false});
    // Held by pointer so that the test can destroy the provider while its start is pending, with
    // the network and presenter still alive.
    auto provider = std::make_unique<IronSourceProvider>(network, Settings());
    auto started = provider->Initialize({});
    EXPECT_FALSE(started.IsDone());
    // The wait must not keep the provider's completion alive; otherwise it and its waiters would never end.
    provider.reset();
    ASSERT_TRUE(started.IsDone());
    EXPECT_THROW(started.Result(), base::OperationCancelled);
}

TEST_F(AdsTest, FormatsWithoutAProcessorAndAdsNotReadyAnswerAtOnce) {
    // No Frames call follows: these answers must be complete when the call returns, or reading
    // Result would fail.
    for (const auto type : {UnitAdType::None, UnitAdType::Banner}) {
        EXPECT_EQ(provider.Show(type, "x", {}).Result().Result, Show::NotInitialized);
        EXPECT_EQ(provider.Load(type, "x", {}).Result().Result, Load::NotInitialized);
    }
    EXPECT_EQ(provider.Show(UnitAdType::RewardAd, "Rewarded", {}).Result().Result, Show::NotLoaded)
        << "before the network has started";
    // For banners the answer follows the network's capping and does not wait for a start.
    EXPECT_TRUE(provider.IsLoaded(UnitAdType::Banner, "b"));
    network.SetBehaviour({.bannerCapped = true});
    EXPECT_FALSE(provider.IsLoaded(UnitAdType::Banner, "b"));
    provider.Hide(UnitAdType::Banner, "b");
    EXPECT_TRUE(network.BannerHidden());
    EXPECT_FALSE(provider.IsLoaded(UnitAdType::None, "b"));
}

TEST_F(AdsTest, LoadsAnswerAlreadyLoadingWhilePendingAndAlreadyLoadedOnceReady) {
    Start();
    auto first = provider.Load(UnitAdType::RewardAd, "a", {});
    // The placement differs from the first call, yet the answer is AlreadyLoading: a format has
    // one loading slot, whatever the placement.
    auto second = provider.Load(UnitAdType::RewardAd, "b", {});
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(second.Result().Result, Load::AlreadyLoading);
    Frames();
    EXPECT_EQ(first.Result().Result, Load::Success);
    EXPECT_EQ(provider.Load(UnitAdType::RewardAd, "a", {}).Result().Result, Load::AlreadyLoaded);

    // Interstitials have a slot of their own, so the ready rewarded ad does not block this load.
    Ready(UnitAdType::Interstitial);
    EXPECT_EQ(provider.Load(UnitAdType::Interstitial, "i", {}).Result().Result, Load::AlreadyLoaded);
}

TEST_F(AdsTest, ALoadAskedForBeforeTheNetworkHasStartedIsAnsweredOnceItHas) {
    // The start-up starts the ads after the first screen, whose tiles have already asked for an ad.
    auto early = provider.Load(UnitAdType::RewardAd, "soft_xs_2", {});
    EXPECT_EQ(provider.Load(UnitAdType::RewardAd, "soft_xs_2", {}).Result().Result, Load::AlreadyLoading);
    auto started = provider.Initialize({});
    // Twice the usual count, because the start has to finish before the early load can be
    // answered.
    Frames(10);
    ASSERT_TRUE(early.IsDone());
    EXPECT_EQ(early.Result().Result, Load::Success);
    auto watched = provider.Show(UnitAdType::RewardAd, "soft_xs_2", {});
    Frames(2);
    presenter.Finish(true);
    EXPECT_EQ(watched.Result().Result, Show::Success);
    Frames();
}

TEST_F(AdsTest, ALoadTheNetworkNeverAnswersTimesOutAndFreesTheSlot) {
    network.SetBehaviour({.initializes = false});
    auto started = provider.Initialize({});
    auto unanswered = provider.Load(UnitAdType::RewardAd, "soft_xs_2", {});
    // Stops one second before the limit; the two-second step below then lands one second past it.
    base::FrameClock::Main().Advance(UnitAdProcessor::LoadTimeout - std::chrono::seconds(1));
    EXPECT_FALSE(unanswered.IsDone());
    EXPECT_EQ(provider.Load(UnitAdType::RewardAd, "soft_xs_2", {}).Result().Result, Load::AlreadyLoading);
    base::FrameClock::Main().Advance(std::chrono::seconds(2));
    ASSERT_TRUE(unanswered.IsDone());
    EXPECT_EQ(unanswered.Result().Result, Load::Failed);
    // Shows that the timeout released the slot: a slot still held would have answered
    // AlreadyLoading at once.
    auto again = provider.Load(UnitAdType::RewardAd, "soft_xs_2", {});
    EXPECT_FALSE(again.IsDone()) << "a new load, not AlreadyLoading";
    base::FrameClock::Main().Advance(UnitAdProcessor::LoadTimeout + std::chrono::seconds(1));
    EXPECT_EQ(again.Result().Result, Load::Failed);
}

TEST_F(AdsTest, TheServiceTellsWhenARewardedAdBecomesReadyAndWhenItIsUsedUp) {
    auto service =
        std::make_shared<AdsService>(std::make_shared<ads::SandboxAdNetwork>(presenter),
                                     std::make_shared<AdsSettings>(Settings()), std::make_shared<PauseLog>());
    struct Watcher : base::Listener {
        std::vector<bool> seen;
    } watcher;
    // Captures by reference: a copied shared_ptr inside the service's own signal would keep the
    // service alive through itself.
    service->ReadinessChanged.Connect(watcher, [&] {
        const bool ready = service->IsReady(UnitAdType::RewardAd, "soft_xs_2");
        // The signal may come without a change in this answer, so equal neighbours are dropped and
        // seen holds the real transitions.
        if (watcher.seen.empty() || watcher.seen.back() != ready) {
            watcher.seen.push_back(ready);
        }
    });
    EXPECT_FALSE(service->IsReady(UnitAdType::RewardAd, "soft_xs_2"));
    auto started = service->Initialize({});
    Frames(10);
    EXPECT_EQ(watcher.seen, (std::vector<bool>{true})) << "fetched once the network started";
    // The test itself asks for no load; the ad shown here was fetched by the service.
    auto shown = service->ShowRewarded("soft_xs_2", {});
    Frames(2);
    EXPECT_EQ(watcher.seen, (std::vector<bool>{true, false}));
    presenter.Finish(true);
    Frames();
    EXPECT_EQ(watcher.seen, (std::vector<bool>{true, false, true})) << "the next ad after the show";
    EXPECT_EQ(shown.Result().Result, Show::Success);
}

TEST_F(AdsTest, AFailedLoadAnswersFailed) {
    Start();
    // Set after the start, so that the load fails and not the initialisation.
    network.SetBehaviour({.loadsFail = true});
    auto load = provider.Load(UnitAdType::RewardAd, "a", {});
    Frames();
    ASSERT_TRUE(load.IsDone());
    EXPECT_EQ(load.Result().Result, Load::Failed);
}

TEST_F(AdsTest, ARewardedShowSucceedsOnlyWhenTheRewardComesBeforeTheClose) {
    Start();
    Ready();
    auto watched = provider.Show(UnitAdType::RewardAd, "soft_xs_2", {});
    // Gives the sandbox two frames to bring the ad up, so that Finish has something to end.
    Frames(2);
    EXPECT_EQ(provider.Show(UnitAdType::RewardAd, "soft_xs_2", {}).Result().Result, Show::NotLoaded)
        << "the shown ad is used up";
    presenter.Finish(true);
    ASSERT_TRUE(watched.IsDone());
    EXPECT_EQ(watched.Result().Result, Show::Success);
    EXPECT_FALSE(watched.Result().Skipped);

    Frames();
    ASSERT_TRUE(network.IsRewardedVideoAvailable()) << "a finished show loads the next ad";
    auto closedEarly = provider.Show(UnitAdType::RewardAd, "soft_xs_2", {});
    Frames(2);
    // Closing without the reward must count as Failed, even though the ad was on screen.
    presenter.Finish(false);
    EXPECT_EQ(closedEarly.Result().Result, Show::Failed);

    // Close first, reward after: the late reward finds no show pending.
    Frames();
    auto late = provider.Show(UnitAdType::RewardAd, "soft_xs_2", {});
    // The signals are raised by hand to force the unusual order. The close settles the show as
    // Failed, and the reward that follows must not turn it into Success.
    network.RewardedVideo.AdClosed.Emit(ads::AdInfo{"late"});
    network.RewardedVideo.AdRewarded.Emit("soft_xs_2", ads::AdInfo{"late"});
    EXPECT_EQ(late.Result().Result, Show::Failed);
    // The sandbox is still presenting the ad that Show asked for, so the test lets it come up and
    // ends it.
    Frames(2);
    presenter.Finish(true);
}

TEST_F(AdsTest, AShowWhileOneIsPendingAnswersAlreadyShowingAndACancelledOneFreesTheSlot) {
    Start();
    Ready();
    base::CancellationSource cancel;
    auto first = provider.Show(UnitAdType::RewardAd, "Rewarded", cancel.Token());
    Ready(); // the next ad is ready while the first still shows
    EXPECT_EQ(provider.Show(UnitAdType::RewardAd, "Rewarded", {}).Result().Result, Show::AlreadyShowing);
    // Cancelling releases the provider's slot but does not take the first ad off the screen, so
    // its events can still arrive later.
    cancel.Cancel();
    ASSERT_TRUE(first.IsDone());
    EXPECT_EQ(first.Result().Result, Show::Failed);
    auto second = provider.Show(UnitAdType::RewardAd, "Rewarded", {});
    EXPECT_FALSE(second.IsDone()) << "the slot is free again";
    Frames(2);
    presenter.Finish(true); // the first ad's late reward completes the show pending now
    EXPECT_EQ(second.Result().Result, Show::Success);
    // Ends the second ad, whose show has already been answered by the first ad's reward.
    presenter.Finish(true);
    Frames();
}

TEST_F(AdsTest, AnInterstitialSucceedsOnShowAndFailsWhenClosedWithoutIt) {
    Start();
    Ready(UnitAdType::Interstitial);
    auto shown = provider.Show(UnitAdType::Interstitial, "Interstitial", {});
    Frames(2);
    // The result is there before Finish is called: for an interstitial, being shown is the
    // success, with no reward to wait for.
    ASSERT_TRUE(shown.IsDone());
    EXPECT_EQ(shown.Result().Result, Show::Success);
    presenter.Finish(true);
    Frames();
    auto closed = provider.Show(UnitAdType::Interstitial, "Interstitial", {});
    // Raised before any frame passes, so the close arrives while the ad has not yet been reported
    // as shown.
    network.Interstitial.AdClosed.Emit(ads::AdInfo{"closed"});
    EXPECT_EQ(closed.Result().Result, Show::Failed);
    Frames(3);
    presenter.Finish(true);
    Frames();
}

TEST_F(AdsTest, ThePlacementlessShowPausesTheSoundOnEveryWayOut) {
    PauseLog* pause = nullptr;
    auto pauseLog = std::make_shared<PauseLog>();
    // The raw pointer lets the test read the log after the service has been given the shared one;
    // pauseLog keeps it valid.
    pause = pauseLog.get();
    auto net = std::make_shared<ads::SandboxAdNetwork>(presenter);
    AdsService service(net, std::make_shared<AdsSettings>(Settings()), pauseLog);
    auto started = service.Initialize({});
    Frames();
    ASSERT_TRUE(started.Result().initialized);

    EXPECT_EQ(service.ShowRewarded({}).Result().Result, Show::NotLoaded);
    // Even a show refused at once pauses and resumes, so the two changes must come in pairs on the
    // early way out too.
    EXPECT_EQ(pause->changes, (std::vector<bool>{true, false}));

    auto load = service.LoadUnitAd(UnitAdType::RewardAd, "Rewarded", {});
    Frames();
    ASSERT_EQ(load.Result().Result, Load::Success);
    pause->changes.clear();
    auto watched = service.ShowRewarded({});
    EXPECT_EQ(pause->changes, (std::vector<bool>{true}));
    // A second ad has to be ready here, or the overlapping show would be refused for want of an ad
    // and not because one is already pending.
    auto reload = service.LoadUnitAd(UnitAdType::RewardAd, "Rewarded", {});
    Frames();
    ASSERT_EQ(reload.Result().Result, Load::Success);
    auto overlapping = service.ShowRewarded({});
    ASSERT_TRUE(overlapping.IsDone());
    EXPECT_EQ(overlapping.Result().Result, Show::AlreadyShowing);
    Frames(2);
    presenter.Finish(true);
    EXPECT_EQ(watched.Result().Result, Show::Success);
    // The first true belongs to the watched show, the next true and false to the refused one, and
    // the last false to the watched show when it ends.
    EXPECT_EQ(pause->changes, (std::vector<bool>{true, true, false, false}));

    base::CancellationSource cancel;
    pause->changes.clear();
    auto cancelled = service.ShowRewarded(cancel.Token());
    cancel.Cancel();
    EXPECT_EQ(cancelled.Result().Result, Show::Failed);
    // Cancellation must also give the sound back, without waiting for the ad to close.
    EXPECT_EQ(pause->changes, (std::vector<bool>{true, false}));

    pause->changes.clear();
    auto shopTile = service.ShowRewarded("soft_xs_2", {});
    EXPECT_TRUE(pause->changes.empty()) << "a shop placement leaves the sound alone";
    Frames(2);
    presenter.Finish(true);
    Frames(3);
    presenter.Finish(true);
    Frames();
}

TEST(MockAdsService, AnswersEverythingWithSuccessAtOnce) {
    // No network, presenter or frame clock is involved, so each result can be read straight after
    // the call.
    MockAdsService mock;
    EXPECT_TRUE(mock.Initialize({}).Result().initialized);
    EXPECT_EQ(mock.ShowRewarded("x", {}).Result().Result, Show::Success);
    EXPECT_EQ(mock.ShowRewarded({}).Result().Result, Show::Success);
    EXPECT_EQ(mock.ShowInterstitial("x", {}).Result().Result, Show::Success);
    EXPECT_EQ(mock.LoadUnitAd(UnitAdType::RewardAd, "x", {}).Result().Result, Load::Success);
}

TEST(ShowUnitAdResponse, WritesItsTextForm) {
    // The setters return the response, so calls can be chained. An unset error message leaves
    // nothing between "Error: " and the next semicolon, and the flag is spelled with a capital.
    EXPECT_EQ(ShowUnitAdResponse(Show::NotLoaded).SetSkip(true).ToString(),
              "Result: NotLoaded; Error: ; Skipped: True");
    EXPECT_EQ(ShowUnitAdResponse(Show::Success).SetErrorMessage("e").ToString(),
              "Result: Success; Error: e; Skipped: False");
}

TEST(AdsSettings, TheGamesSettingsFileHoldsTwoAppKeys) {
    // Reads the settings that ship with the game, so MATINEE_SOURCE_DIR must be set to the source
    // root before this test runs.
    std::ifstream file(std::string(std::getenv("MATINEE_SOURCE_DIR")) + "/content/settings.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto settings = AdsSettings::FromJson(text.str());
    EXPECT_EQ(settings.appKey.size(), 9u);
    EXPECT_EQ(settings.iPhoneAppKey.size(), 9u);
    EXPECT_FALSE(settings.childDirectedMetaDataKey.empty());
    // The second key has nine characters like the real ones, so the three-character "123" is what
    // the parser has to refuse.
    EXPECT_THROW(AdsSettings::FromJson(R"({"ads": {"appKey": "123", "iPhoneAppKey": "1a2b3c4d5",
        "childDirectedMetaDataKey": "k"}})"),
                 std::invalid_argument);
    // Leaving out the ads section is an error as well, not a request for default values.
    EXPECT_THROW(AdsSettings::FromJson("{}"), std::invalid_argument);
}

} // namespace
} // namespace monetization
