/*
 * Checks what a player gets from the menu's purchases, ads and ticket timer, on the screen and in
 * the saved profile alike. Each test opens the menu for one story, acts through taps, lets frames
 * pass and then compares. Game time in the timer test is set by hand through nowTicks, apart from
 * the frames that Settle runs.
 */
#include "MenuGame.h"
#include "base/Ticks.h"
#include "monetization/shop/CurrencyElementView.h"
#include "monetization/shop/ShopCategoryView.h"
#include "monetization/shop/ShopView.h"
#include "monetization/tickets/DailyRewardsView.h"
#include "platform/scene/Button.h"
#include "platform/scene/Label.h"

#include <gmock/gmock.h>

namespace menus::testing {
namespace {

using rules::CurrencyId;

/// Taps the main menu's balances, ad tile, free-ticket tile and ticket panel over the real shop and sandboxes, and
/// reads the results back from the screen and the profile file.
class MenuShopTest : public MenuGame {
protected:
    // Tells a missing window from one that has no selected tab yet, so that a test can wait for
    // the first to end and then check the tab.
    std::string SelectedTab() {
        auto* shopWindow = OpenShopWindow();
        if (shopWindow == nullptr) {
            return "no shop";
        }
        for (auto* tab : shopWindow->Categories()->Tabs()) {
            if (tab->IsSelected()) {
                return tab->Id();
            }
        }
        return "none";
    }
};

TEST_F(MenuShopTest, TheBalancesShowTheProfileAndAWatchedAdOnTheAdTileAddsItsPopcorn) {
    OpenMenu("StorySchool");
    EXPECT_EQ(BalanceText(1), "100");
    EXPECT_EQ(BalanceText(2), "1");

    TapTilePrice("adTile");
    // An ad closed early must pay nothing; the second round, watched to the end, adds 10 to the
    // starting 100.
    WatchAd(false);
    EXPECT_EQ(BalanceText(1), "100") << "closed early";

    TapTilePrice("adTile");
    WatchAd(true);
    // Gives the purchase time to reach the profile file before it is read back.
    Settle();
    EXPECT_EQ(SavedBalance(CurrencyId::Soft), 110);
    EXPECT_EQ(BalanceText(1), "110");
    // The pill is refitted to its longer text after the purchase.
    QQuickItem* pill = Balance(1)->Object();
    const auto* content = pill->property("content").value<QQuickItem*>();
    // Compared with the content's current width, so a pill that kept its width from the shorter
    // text would fail.
    EXPECT_DOUBLE_EQ(pill->width(), content->width() + 48);
}

TEST_F(MenuShopTest, AnAdWatchedOnTheFreeTicketTileAddsAStubToTheLine) {
    OpenMenu("StorySchool");
    EXPECT_EQ(LabelText("freeTicketProgress"), "0/10");
    TapTilePrice("partTicketTile");
    WatchAd(false);
    EXPECT_EQ(LabelText("freeTicketProgress"), "0/10") << "closed early";

    TapTilePrice("partTicketTile");
    WatchAd(true);
    Settle();
    // The stub is checked twice: as the saved amount, and as the first of ten on the tile's label.
    EXPECT_EQ(SavedProfile().partTicketsAmount, 1);
    EXPECT_EQ(LabelText("freeTicketProgress"), "1/10");
}

TEST_F(MenuShopTest, ABalanceOpensTheShopOnItsCurrencysTabAndTheBarOnTheFirstTab) {
    OpenMenu("StorySchool");
    const struct {
        int currency;
        const char* tab;
    } cases[] = {{1, "popcorn"}, {2, "tickets"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        Tap(*Balance(c.currency)->Object());
        // Ends as soon as the window exists, even if no tab is selected yet; the frames after it
        // let the selection settle.
        ASSERT_TRUE(WaitFor([this] { return SelectedTab() != "no shop"; }));
        Settle(0.3);
        EXPECT_EQ(SelectedTab(), c.tab);
        Tap(*OpenShopWindow()->property("backButton").value<scene::Button*>());
        // The old window must be gone before the next round, or SelectedTab would read the tab it
        // was left on.
        EXPECT_TRUE(WaitFor([this] { return OpenShopWindow() == nullptr; })) << "the back button closed the shop";
    }
    Tap(*GetScene().FindByName(QStringLiteral("shopButton")));
    ASSERT_TRUE(WaitFor([this] { return SelectedTab() != "no shop"; }));
    Settle(0.3);
    EXPECT_EQ(SelectedTab(), "offers");
}

TEST_F(MenuShopTest, TheTicketPanelShowsOnceTheTimerRunsCountsDownAndAWatchedAdTakesAnHourOff) {
    OpenMenu("StorySchool");
    EXPECT_EQ(GetScene().FindByName(QStringLiteral("ticketTimer")), nullptr) << "hidden before the timer runs";

    const auto ready = server->Profile()->dailyRewardInfo->rewardReadyTime;
    // Puts the clock two and a quarter hours before the reward, which the panel shows as 02:15:00.
    // It is set before the checker starts, so the first reading is already this one.
    time.nowTicks = ready - 2 * base::Ticks::PerHour - base::Ticks::PerHour / 4;
    base::CancellationSource stop;
    auto checker = dailyRewards->RunDailyRewardChecker(stop.Token());
    Settle(0.5);
    auto* panel = GetScene().FindByName(QStringLiteral("ticketTimer"));
    ASSERT_NE(panel, nullptr) << "shown once the timer runs";
    // Looks the labels up at every call and needs the whole text to match, so it sees what the
    // panel shows at that moment.
    const auto shows = [panel](const QString& text) {
        const auto labels = panel->findChildren<scene::Label*>();
        return std::any_of(labels.begin(), labels.end(), [&](auto* label) { return label->Text() == text; });
    };
    EXPECT_TRUE(shows("02:15:00"));
    EXPECT_TRUE(shows("Watch an ad: 1 hour sooner"));

    // Below the first screen the time left is not redrawn every second; scrolled into view, it is up to date.
    ASSERT_FALSE(panel->findChild<monetization::DailyRewardsView*>()->IsOnScreen());
    time.nowTicks += 5 * base::Ticks::PerSecond;
    // Slightly more than a second, so a redraw made every second would have had its chance to
    // show.
    Settle(1.1);
    EXPECT_TRUE(shows("02:15:00")) << "out of sight, the panel is left alone";
    // Coming into view brings the text up to date by itself: five seconds have gone, hence
    // 02:14:55 with no further change of the clock.
    ScrollTo(*panel);
    ASSERT_TRUE(panel->findChild<monetization::DailyRewardsView*>()->IsOnScreen());
    EXPECT_TRUE(shows("02:14:55"));
    time.nowTicks += base::Ticks::PerSecond;
    Settle(1.1);
    EXPECT_TRUE(shows("02:14:54")) << "in sight, it counts down every second";

    auto* watch =
        panel->findChild<monetization::DailyRewardsView*>()->property("watchAdButton").value<scene::Button*>();
    ASSERT_NE(watch, nullptr);
    Tap(*watch);
    WatchAd(true);
    Settle();
    // One hour less than the last reading. The frames spent on the ad do not count, because the
    // clock was not moved meanwhile.
    EXPECT_TRUE(shows("01:14:54"));
    // The saved moment itself moves an hour earlier, whatever the clock reads.
    EXPECT_EQ(SavedProfile().dailyRewardInfo->rewardReadyTime, ready - base::Ticks::PerHour);
    stop.Cancel();
    // Lets the checker see the cancellation and end while its source and task, both locals of this
    // test, still exist.
    Settle(1.1);
}

} // namespace
} // namespace menus::testing
