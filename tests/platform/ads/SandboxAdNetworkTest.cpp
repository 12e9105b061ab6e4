/*
 * Runs SandboxAdNetwork against a scripted presenter and checks which events it raises and in what
 * order. The fixture connects the rewarded video and start-up signals to one transcript before
 * Init, so a single list shows the order across signals. The network answers after a number of
 * frames, so nothing arrives until a test steps the frame clock with Frames.
 */
#include "platform/ads/SandboxAdNetwork.h"

#include "base/Awaitables.h"
#include "base/FrameClock.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using namespace ads;

// Stands in for the screen that plays an ad: it takes one frame, then reports whether the viewer
// stayed to the end.
class ScriptedPresenter final : public IAdPresenter {
public:
    bool watchToEnd = true;
    // Counts calls, so a test can tell a show that failed before reaching the presenter from one
    // that was presented.
    int presented = 0;
    base::Task<bool> Present(IronSourceAdUnits, std::string) override {
        ++presented;
        // Waiting a frame keeps the ad open after the show call returns. watchToEnd is read after
        // the wait, so its value at that moment decides the reward.
        co_await base::NextFrame();
        co_return watchToEnd;
    }
};

struct Transcript : base::Listener {
    std::vector<std::string> lines;
};

class SandboxAdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        base::FrameClock::Main().Reset();
        auto& r = _network.RewardedVideo;
        r.AdAvailable.Connect(_log, [this](AdInfo) { _log.lines.push_back("available"); });
        r.AdUnavailable.Connect(_log, [this] { _log.lines.push_back("unavailable"); });
        r.AdLoadFailed.Connect(_log, [this](AdError) { _log.lines.push_back("load failed"); });
        r.AdOpened.Connect(_log, [this](AdInfo) { _log.lines.push_back("opened"); });
        r.AdRewarded.Connect(_log, [this](std::string p, AdInfo) { _log.lines.push_back("rewarded " + p); });
        r.AdClosed.Connect(_log, [this](AdInfo) { _log.lines.push_back("closed"); });
        r.AdShowFailed.Connect(_log, [this](AdError, AdInfo) { _log.lines.push_back("show failed"); });
        _network.Sdk.SdkInitializationCompleted.Connect(_log, [this] { _log.lines.push_back("initialized"); });
    }
    // Steps the clock frame by frame instead of in one long jump, because the network's delays are
    // counted in frames.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            base::FrameClock::Main().Advance(16ms);
        }
    }

    ScriptedPresenter _presenter;
    // Declared after _presenter, which it is built on, so that it is also destroyed first.
    SandboxAdNetwork _network{_presenter};
    Transcript _log;
};

TEST_F(SandboxAdNetworkTest, RewardedVideoIsRewardedOnlyWhenWatchedToTheEnd) {
    _network.SetMetaData("child_directed", "true");
    _network.Init("0a1b2c3d4",
                  {IronSourceAdUnits::RewardedVideo, IronSourceAdUnits::Interstitial, IronSourceAdUnits::Banner});
    Frames(4);
    EXPECT_FALSE(_network.IsRewardedVideoAvailable()) << "an ad arrives some frames after the start";
    Frames(4);
    ASSERT_TRUE(_network.IsRewardedVideoAvailable()) << "fetched by the network itself once started";
    _network.ShowRewardedVideo("Rewarded");
    // Showing uses up the loaded ad immediately, before the presenter has finished.
    EXPECT_FALSE(_network.IsRewardedVideoAvailable());
    Frames(5);

    _network.LoadRewardedVideo();
    Frames(5);
    // An ad left early still opens and closes but gives no "rewarded" entry.
    _presenter.watchToEnd = false;
    _network.ShowRewardedVideo("Rewarded");
    Frames(5);
    // The second ad is spent and no other was loaded, so this show fails without reaching the
    // presenter: three shows, two presentations.
    _network.ShowRewardedVideo("Rewarded");
    EXPECT_EQ(_log.lines, (std::vector<std::string>{"initialized", "available", "opened", "rewarded Rewarded", "closed",
                                                    "available", "opened", "closed", "show failed"}));
    EXPECT_EQ(_network.MetaData("child_directed"), "true");
    EXPECT_EQ(_presenter.presented, 2);
}

TEST_F(SandboxAdNetworkTest, LoadsAskedForBeforeTheStartAreTakenOnceStarted) {
    // Interstitials get their own transcript, so the test does not depend on which of the two
    // formats loads first.
    Transcript interstitials;
    _network.Interstitial.AdReady.Connect(interstitials, [&](AdInfo) { interstitials.lines.push_back("ready"); });
    _network.Init("0a1b2c3d4", {IronSourceAdUnits::RewardedVideo, IronSourceAdUnits::Interstitial});
    // The two asks, along with the fetch the network makes by itself on starting, end in a single
    // "available".
    _network.LoadRewardedVideo();
    _network.LoadRewardedVideo();
    _network.LoadInterstitial();
    Frames(10);
    EXPECT_EQ(_log.lines, (std::vector<std::string>{"initialized", "available"})) << "one fetch for every ask";
    EXPECT_EQ(interstitials.lines, (std::vector<std::string>{"ready"}));
    EXPECT_TRUE(_network.IsInterstitialReady());
}

TEST_F(SandboxAdNetworkTest, FailingLoadsAndASilentStartUp) {
    // Set before Init, so that it already applies to the fetch made at start-up.
    _network.SetBehaviour({.answerFrames = 1, .initializes = true, .loadsFail = true});
    _network.Init("0a1b2c3d4", {IronSourceAdUnits::RewardedVideo});
    Frames(3);
    _network.LoadRewardedVideo();
    Frames(2);
    // Each failed load raises "load failed" and then "unavailable". The first pair comes from the
    // network's own fetch, the second from the explicit load.
    EXPECT_EQ(_log.lines,
              (std::vector<std::string>{"initialized", "load failed", "unavailable", "load failed", "unavailable"}));

    SandboxAdNetwork silent{_presenter};
    // Only initializes is named; the other settings keep their defaults.
    silent.SetBehaviour({.initializes = false});
    Transcript log;
    silent.Sdk.SdkInitializationCompleted.Connect(log, [&] { log.lines.push_back("initialized"); });
    silent.Init("0a1b2c3d4", {IronSourceAdUnits::RewardedVideo});
    silent.LoadRewardedVideo();
    // Twenty frames is well beyond the eight within which a default network has an ad ready, so
    // silence here means the start never comes and the load keeps waiting for it.
    Frames(20);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(silent.IsRewardedVideoAvailable());
}

} // namespace
