/*
 * Drives a DailyRewardsController through due tickets, watched ads and a stopped clock, with
 * scripted ads, recorded notifications and a settable server clock around it. Tests that need a
 * particular ready time call SetReadyIn before Controller(), which builds the controller on first
 * use. Two clocks move separately: time.nowTicks decides whether a ticket is due, and
 * base::FrameClock wakes the checker. An ad stays open until the test calls End, so a test can
 * look at the state both while the ad is showing and after it.
 */
#include "Economy.h"
#include "base/Ticks.h"
#include "monetization/ads/IAdsService.h"
#include "monetization/tickets/DailyRewardsController.h"

#include <gmock/gmock.h>

namespace monetization {
namespace {

using rules::CurrencyId;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace std::chrono_literals;

/// Rewarded ads that the test ends.
class ScriptedAds final : public IAdsService {
public:
    // One entry for each rewarded ad that was opened, oldest first. Only the last can still be
    // open, because ShowRewarded refuses to add another until it completes.
    std::vector<base::CompletionSource<ShowUnitAdResponse>> shows;

    base::Task<InitializeAdProviderResponse> Initialize(base::CancellationToken) override {
        co_return InitializeAdProviderResponse{true};
    }
    void ShowBanner(const std::string&) override {}
    base::Task<ShowUnitAdResponse> ShowInterstitial(std::string, base::CancellationToken) override {
        co_return ShowUnitAdResponse(ShowUnitAdResponse::State::Failed);
    }
    base::Task<ShowUnitAdResponse> ShowRewarded(std::string, base::CancellationToken token) override {
        return ShowRewarded(token);
    }
    base::Task<ShowUnitAdResponse> ShowRewarded(base::CancellationToken) override {
        // An ad still open makes a second request answer at once, without a new entry, so a later
        // End still completes the first ad.
        if (!shows.empty() && !shows.back().IsCompleted()) {
            co_return ShowUnitAdResponse(ShowUnitAdResponse::State::AlreadyShowing);
        }
        base::CompletionSource<ShowUnitAdResponse> show;
        // The stored copy and the local one must share their result: End completes the copy in the
        // vector, while this coroutine awaits the local one.
        shows.push_back(show);
        co_return co_await show.Task();
    }
    base::Task<LoadUnitAdResponse> LoadUnitAd(UnitAdType, std::string, base::CancellationToken) override {
        co_return LoadUnitAdResponse(LoadUnitAdResponse::State::Success);
    }
    void HideUnitAd(UnitAdType, const std::string&) override {}
    bool IsReady(UnitAdType, const std::string&) override { return true; }
    // Ends the most recent ad. A rewarded ad must have been opened first, since back() on an empty
    // vector is undefined.
    void End(ShowUnitAdResponse::State state) { shows.back().SetResult(ShowUnitAdResponse(state)); }
};

// A server clock that never starts. IsRunning is the answer that matters; the time it returns is
// just the clock's epoch.
class StoppedClock final : public rules::ITimeProvider {
public:
    base::Task<> InitializeAsync(base::CancellationToken) override { co_return; }
    std::chrono::system_clock::time_point GetCurrentServerTime() override { return {}; }
    bool IsRunning() const override { return false; }
};

class TicketTimerTest : public ::testing::Test, public testing::Economy {
protected:
    TicketTimerTest() {
        // The main frame clock is shared by the whole process, so each test resets it before using
        // it.
        base::FrameClock::Main().Reset();
        // Only the title gets a text. The reminder text is left without one so that a test can see
        // the term itself come through.
        terms->texts = {{DailyRewardsController::ReminderTitleTerm, "Your ticket is ready"}};
    }
    // Cancels a checker that is still waiting when a test returns early. This body runs before the
    // members are destroyed, so the checker ends while the controller still exists.
    ~TicketTimerTest() override { stop.Cancel(); }

    // Built on first use, so that a test can store its profile before the controller exists. Later
    // calls return the same object.
    DailyRewardsController& Controller() {
        if (!controller) {
            controller = std::make_shared<DailyRewardsController>(
                server, adsService, timeProvider, notifications,
                std::make_shared<rules::testing::FakeDailyRewardConfig>(), analytics, terms);
        }
        return *controller;
    }
    // Places the ready time relative to the fake server clock; a negative value means the ticket
    // is already due. The save list is emptied before Start, so saves counted afterwards leave out
    // those made earlier.
    void SetReadyIn(std::int64_t ticks) {
        auto profile = *server->Profile();
        profile.dailyRewardInfo->rewardReadyTime = time.nowTicks + ticks;
        profiles.stored = profile;
        profiles.saved.clear();
        Start();
    }
    // Wakes whatever waits on frames but leaves time.nowTicks alone. A test that wants a ticket to
    // fall due must move that as well.
    void Second() { base::FrameClock::Main().Advance(1s); }

    // Aliases the inherited time member without owning it: the empty shared_ptr keeps no count and
    // deletes nothing. The member belongs to a base class, so it outlives the controller that uses
    // this pointer.
    std::shared_ptr<rules::testing::FakeTimeProvider> timeProvider{std::shared_ptr<rules::testing::FakeTimeProvider>(),
                                                                   &time};
    std::shared_ptr<ScriptedAds> adsService = std::make_shared<ScriptedAds>();
    std::shared_ptr<testing::RecordingNotifications> notifications =
        std::make_shared<testing::RecordingNotifications>();
    std::shared_ptr<rules::testing::FakeTerms> terms = std::make_shared<rules::testing::FakeTerms>();
    std::shared_ptr<DailyRewardsController> controller;
    base::CancellationSource stop;
};

TEST_F(TicketTimerTest, ATicketDueAtStartIsGrantedFirstAndTheReminderPointsAtTheNextOne) {
    SetReadyIn(-5 * base::Ticks::PerSecond);
    // The first check runs inside this call, before any frame passes, so the grant can be expected
    // right away.
    auto checker = Controller().RunDailyRewardChecker(stop.Token());
    EXPECT_TRUE(Controller().IsEnabled());
    EXPECT_EQ(Balance(CurrencyId::Hard), 1);
    EXPECT_EQ(SavedBalance(CurrencyId::Hard), 1);
    ASSERT_EQ(notifications->sent.size(), 1u);
    EXPECT_EQ(notifications->sent[0].title, "Your ticket is ready");
    EXPECT_EQ(notifications->sent[0].text, DailyRewardsController::ReminderTextTerm)
        << "untranslated terms read as themselves";
    // The next ticket counts from the grant, not from the missed time. Counting from the ready
    // time five seconds ago would give 86395 seconds instead of 86400.
    EXPECT_EQ(notifications->sent[0].seconds, 24 * 3600);
    EXPECT_EQ(profiles.saved.size(), 1u) << "the checks that grant nothing save nothing";

    // A check once a second: the next ticket comes when the server clock reaches it.
    time.nowTicks += 24 * base::Ticks::PerHour;
    Second();
    EXPECT_EQ(Balance(CurrencyId::Hard), 2);
    EXPECT_EQ(notifications->sent.size(), 1u) << "a grant does not move the reminder";
    stop.Cancel();
    // Cancelling ends the checker at once; no further frame is needed.
    EXPECT_TRUE(checker.IsDone());
}

TEST_F(TicketTimerTest, TheRemainingTimeCountsDownAndGoesNegativeOnceDue) {
    SetReadyIn(2 * base::Ticks::PerHour);
    EXPECT_EQ(Controller().GetRewardRemainTime(), std::chrono::hours(2));
    // No checker runs in this test, so nothing grants the ticket and the remaining time can pass
    // zero: 2 h minus 2 h 5 s leaves -5 s.
    time.nowTicks += 2 * base::Ticks::PerHour + 5 * base::Ticks::PerSecond;
    EXPECT_EQ(Controller().GetRewardRemainTime(), -std::chrono::seconds(5));
    EXPECT_EQ(Controller().GetSkipHoursAmount(), 1);
    EXPECT_EQ(Controller().GetTicketRewardsAmount(), 1);
}

TEST_F(TicketTimerTest, AWatchedAdTakesAnHourOffAndGrantsWhenThatMakesTheTicketDue) {
    // Half an hour is less than the one hour an ad takes off, so the ready time falls 30 minutes
    // into the past and the ticket is granted.
    SetReadyIn(base::Ticks::PerSecond * 30 * 60);
    auto watch = Controller().WatchAd({});
    // The start is reported as soon as the ad opens; the finish must wait for its result.
    EXPECT_THAT(analytics->Names(), ElementsAre("SpeedUpDailyRewardStarted"));
    adsService->End(ShowUnitAdResponse::State::Success);
    ASSERT_TRUE(watch.IsDone());
    EXPECT_THAT(analytics->Names(), ElementsAre("SpeedUpDailyRewardStarted", "SpeedUpDailyRewardFinished"));
    EXPECT_EQ(Balance(CurrencyId::Hard), 1);
    EXPECT_EQ(SavedBalance(CurrencyId::Hard), 1);
    ASSERT_EQ(notifications->sent.size(), 1u);
    EXPECT_EQ(notifications->sent[0].seconds, 24 * 3600) << "the reminder moves to the new ready time";

    // With more than an hour left the ad only shortens the wait.
    auto second = Controller().WatchAd({});
    adsService->End(ShowUnitAdResponse::State::Success);
    EXPECT_EQ(Balance(CurrencyId::Hard), 1);
    // The grant set the wait to 24 hours and this ad takes one off, so the reminder moves to 23
    // hours while the balance stays at 1.
    EXPECT_EQ(notifications->sent.back().seconds, 23 * 3600);
}

TEST_F(TicketTimerTest, AnAdNotWatchedChangesNothing) {
    SetReadyIn(base::Ticks::PerSecond * 30 * 60);
    const auto ready = server->Profile()->dailyRewardInfo->rewardReadyTime;
    for (const auto state : {ShowUnitAdResponse::State::NotLoaded, ShowUnitAdResponse::State::Failed}) {
        // Cleared on each pass, so that the list holds only the events of the state being tried.
        analytics->events.clear();
        auto watch = Controller().WatchAd({});
        adsService->End(state);
        ASSERT_TRUE(watch.IsDone());
        EXPECT_THAT(analytics->Names(), ElementsAre("SpeedUpDailyRewardStarted"));
    }
    auto first = Controller().WatchAd({});
    // ScriptedAds still has the first ad open, so this press gets AlreadyShowing and finishes
    // while the first keeps waiting.
    auto pressedAgain = Controller().WatchAd({});
    ASSERT_TRUE(pressedAgain.IsDone()) << "AlreadyShowing";
    adsService->End(ShowUnitAdResponse::State::Failed);
    EXPECT_EQ(server->Profile()->dailyRewardInfo->rewardReadyTime, ready);
    EXPECT_TRUE(notifications->sent.empty());
}

TEST_F(TicketTimerTest, WithoutAServerClockTheCheckerEndsAtOnceAndStaysDisabled) {
    rules::testing::LogCapture log;
    // Built by hand because Controller() always uses the running fake clock.
    DailyRewardsController stopped(server, adsService, std::make_shared<StoppedClock>(), notifications,
                                   std::make_shared<rules::testing::FakeDailyRewardConfig>(), analytics, terms);
    EXPECT_FALSE(stopped.IsEnabled());
    // The default token is never cancelled here, so the checker can only have ended because of the
    // clock.
    auto checker = stopped.RunDailyRewardChecker({});
    ASSERT_TRUE(checker.IsDone());
    EXPECT_FALSE(stopped.IsEnabled());
    EXPECT_THAT(log.Text(), HasSubstr("Time provider is not running."));
    EXPECT_TRUE(notifications->sent.empty());
}

} // namespace
} // namespace monetization
