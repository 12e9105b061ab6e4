/*
 * Checks the shop's views one at a time: what a price button shows, which tab opens, how the list
 * scrolls, what the ticket panel and the reward calendar write, and when a rewarded ad pays out.
 * Each test opens a window through the services ShopGame has wired, or shows a template and fills
 * it by hand, lets it settle, and then reads labels and state from the scene tree. Changes are
 * requested by direct calls in most places, such as SelectCategory, and a Settle has to follow
 * before the result is read.
 */
#include "../core/session/MemorySession.h"
#include "ShopGame.h"
#include "monetization/ads/StoryAdsManager.h"
#include "monetization/shop/BuyButton.h"
#include "monetization/shop/ShopCategoriesView.h"
#include "monetization/shop/ShopCategoryView.h"
#include "monetization/shop/ShopItemView.h"
#include "monetization/shop/ShopItemsView.h"
#include "monetization/shop/ShopView.h"
#include "monetization/tickets/BuyTicketsView.h"
#include "monetization/tickets/DailyRewardsPanelView.h"
#include "monetization/tickets/DailyRewardsView.h"
#include "monetization/tickets/ItemView.h"
#include "platform/scene/Label.h"
#include "rules/items/CurrencyItem.h"
#include "rules/items/ItemParser.h"
#include "rules/items/PartTicketItem.h"

#include <gmock/gmock.h>

namespace monetization {
namespace {

using namespace std::chrono_literals;
using rules::CurrencyId;
using ::testing::ElementsAre;

/// The shop's screens over the real templates, looked at piece by piece.
class ShopViewsTest : public testing::ShopGame {
protected:
    // Waits for the opening to finish and then for half a second of settling, so that the tiles
    // are there when the caller looks. The result is null when no shop window is in the scene.
    ShopView* Open(const std::string& category, core::TransitionSource source) {
        auto opened = ui->ShowShopWindow(category, source);
        Finish(opened);
        Settle(0.5);
        return GetScene().FindObjectOfType<ShopView>();
    }
    std::string SelectedTab(ShopView* shop) {
        for (auto* tab : shop->Categories()->Tabs()) {
            if (tab->IsSelected()) {
                return tab->Id();
            }
        }
        // An empty string means that no tab is selected, which the opening-category test expects
        // for a hidden category.
        return "";
    }
    // Gives the texts a player could read inside the item, nested ones included, in the order
    // findChildren yields them; hidden and empty labels are left out so that tests can compare the
    // whole list.
    std::vector<std::string> Labels(QQuickItem* item) {
        std::vector<std::string> texts;
        for (auto* label : item->findChildren<scene::Label*>()) {
            if (label->isVisible() && !label->Text().isEmpty()) {
                texts.push_back(label->Text().toStdString());
            }
        }
        return texts;
    }
};

TEST_F(ShopViewsTest, PriceButtonsShowTheStorePriceTheCurrencyPriceOrTheAdLook) {
    auto* shop = Open("popcorn", core::TransitionSource::FromMenu);
    ASSERT_NE(shop, nullptr);
    // Searches the scene on each call, so the same id looked up after a category change gives the
    // button that is visible then.
    const auto look = [&](const std::string& id) {
        for (auto* tile : GetScene().FindObjectsOfType<ShopItemSlot>()) {
            if (tile->Item().id == id && tile->Object()->isVisible()) {
                return tile->Object()->findChild<BuyButton*>();
            }
        }
        // The cast gives both return statements of the lambda the same type; a bare nullptr would
        // make the return type deduction fail.
        return static_cast<BuyButton*>(nullptr);
    };
    ASSERT_NE(look("soft_s"), nullptr);
    EXPECT_EQ(look("soft_s")->Shown(), BuyButton::State::Default);
    EXPECT_THAT(Labels(look("soft_s")->Object()), ElementsAre("USD 0.99"));
    EXPECT_EQ(look("soft_xs_2")->Shown(), BuyButton::State::Ad);
    const auto soft = Labels(GetScene().FindObjectsOfType<ShopItemSlot>().front()->Object());
    (void)soft;

    shop->Categories()->SelectCategory("tickets");
    Settle(0.5);
    ASSERT_NE(look("hard_for_soft"), nullptr);
    EXPECT_EQ(look("hard_for_soft")->Shown(), BuyButton::State::Currency);
    EXPECT_THAT(Labels(look("hard_for_soft")->Object()), ElementsAre("120")) << "the popcorn icon beside it, no code";
    // The name is the amount of the first thing the item gives, or the item's own name when that is one of a kind.
    const auto named = [&](const std::string& id, const std::string& name) {
        for (auto* tile : GetScene().FindObjectsOfType<ShopItemSlot>()) {
            if (tile->Item().id == id && tile->Object()->isVisible()) {
                const auto texts = Labels(tile->Object());
                // The tile's labels include those of its price button, so the name is looked for
                // among them and not compared with the whole list.
                return std::find(texts.begin(), texts.end(), name) != texts.end();
            }
        }
        return false;
    };
    EXPECT_TRUE(named("hard_m", "+10"));
    EXPECT_TRUE(named("hard_for_soft", "+1"));
    EXPECT_TRUE(named("mystery_box", "Mystery box")) << "a box of surprises, not \"+1\"";

    // Prices are written as the player's language writes numbers.
    ASSERT_TRUE(terms->SetLanguage(QStringLiteral("es")));
    // Texts already on screen are refreshed for the new language, and the category is then chosen
    // again before its price is read.
    GetScene().RefreshTerms();
    shop->Categories()->SelectCategory("popcorn");
    Settle(0.5);
    EXPECT_THAT(Labels(look("soft_s")->Object()), ElementsAre("USD 0,99"));
    shop->Categories()->SelectCategory("tickets");
    Settle(0.5);
    EXPECT_TRUE(named("mystery_box", "Caja sorpresa"));
    ASSERT_TRUE(terms->SetLanguage(QStringLiteral("en")));
}

TEST_F(ShopViewsTest, TheOpeningCategoryDependsOnWhereTheShopWasOpenedFrom) {
    // An empty last column means that no tab may be selected. The two rows for "looks" differ only
    // in the source, which shows that the fallback depends on where the shop was opened from and
    // not on the category alone.
    const struct {
        const char* category;
        core::TransitionSource source;
        const char* selected;
    } cases[] = {
        {"", core::TransitionSource::FromMenu, "offers"},
        {"tickets", core::TransitionSource::FromMenu, "tickets"},
        {"looks", core::TransitionSource::FromMenu, ""},        // a hidden category has no tab
        {"looks", core::TransitionSource::FromStory, "offers"}, // falls back to the first visible item's
        {"", core::TransitionSource::FromTopBar, "offers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " " + core::TransitionSourceName(c.source));
        auto* shop = Open(c.category, c.source);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(SelectedTab(shop), c.selected);
        // The window has to be gone before the next case, or Open could find the earlier shop
        // instead of the new one.
        shop->ReturnBack();
        Settle(0.2);
        EXPECT_EQ(GetScene().FindObjectOfType<ShopView>(), nullptr) << "the back button closes the window";
    }
    // Only the name of the last recorded event is compared, so no other event may follow it once
    // the fifth window has closed.
    EXPECT_EQ(analytics->Names().back(), "MenuButtonClicked");
}

TEST_F(ShopViewsTest, OverlappingCategoryChangesEndOnTheLastAndTheListScrollsToItsLastRow) {
    auto* shop = Open("", core::TransitionSource::FromMenu);
    ASSERT_NE(shop, nullptr);
    // There is no Settle between the two calls, so the second arrives before the first has been
    // given time to finish. The tiles listed below must then be those of "tickets" alone, with
    // none left over from "popcorn".
    shop->Categories()->SelectCategory("popcorn");
    shop->Categories()->SelectCategory("tickets");
    Settle(0.5);
    EXPECT_EQ(SelectedTab(shop), "tickets");
    std::vector<std::string> shown;
    for (auto* row : shop->Items()->Rows()) {
        for (auto* tile : row->Object()->findChildren<ShopItemSlot*>()) {
            if (tile->Object()->isVisible()) {
                shown.push_back(tile->Item().id);
            }
        }
    }
    EXPECT_THAT(shown, ElementsAre("hard_s", "hard_m", "hard_for_soft", "mystery_box"));
    // Four visible tiles in three rows also show that tiles can share a row.
    ASSERT_EQ(shop->Items()->Rows().size(), 3u);

    // The content is the rows' height plus the fixed 1250, and its end lies below the last row.
    auto* page = shop->Object()->findChild<scene::ScrollView*>();
    ASSERT_NE(page, nullptr);
    const QQuickItem* last = shop->Items()->LastItem()->Object();
    const QQuickItem* rows = last->parentItem();
    EXPECT_DOUBLE_EQ(page->ContentSize().height(), rows->height() + ShopItemsView::Offset);
    // The last row's y is relative to its parent, so the parent's own y is added to get the row's
    // bottom edge in the content's coordinates.
    const qreal lastRowBottom = rows->y() + last->y() + last->height();
    // This is the furthest the page can scroll. With a content height of 2000 and a page height of
    // 900, for example, it scrolls to 1100 and shows 1100 to 2000, so the row must end at or above
    // 2000.
    page->ScrollTo(QPointF(0, page->ContentSize().height() - page->height()));
    Settle(0.1);
    EXPECT_LE(lastRowBottom, page->ContentPosition().y() + page->height()) << "the last row can be scrolled into view";
}

TEST_F(ShopViewsTest, TheTicketPanelWritesTheWaitWithoutASignAndFillsOverTheDay) {
    // The text wraps at whole days and drops the sign, while the progress does neither. So 24h
    // left reads 00:00:00 at progress 0, and 25h left reads 01:00:00 at -1/24. For 1h 2min 3s,
    // 3723 seconds are about 1.034 hours, which gives (24 - 1.034) / 24, or about 0.957. Five
    // seconds overdue reads 00:00:05, with a progress just above 1.
    const struct {
        std::chrono::seconds remaining;
        const char* text;
        float progress;
    } cases[] = {
        {24h, "00:00:00", 0.0F},
        {12h, "12:00:00", 0.5F},
        {1h + 2min + 3s, "01:02:03", static_cast<float>((24.0 - (3723.0 / 3600.0)) / 24.0)},
        {-5s, "00:00:05", static_cast<float>((24.0 + 5.0 / 3600.0) / 24.0)},
        {25h, "01:00:00", static_cast<float>(-1.0 / 24.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DailyRewardsView::FormatRemaining(c.remaining).toStdString(), c.text);
        // The progress is compared within a few float steps, as the expected values are worked out
        // in double and then narrowed.
        EXPECT_FLOAT_EQ(DailyRewardsView::Progress(c.remaining), c.progress);
    }
    EXPECT_GT(DailyRewardsView::Progress(-5s), 1.0F) << "overdue";
}

TEST_F(ShopViewsTest, ABuyCurrencyWindowWithoutARunningTimerHidesTheTicketPanelAndBackClosesEveryWindow) {
    auto first = buyCurrency->Show({});
    Finish(first);
    // The second window is opened on top of the first on purpose: a single press of back below has
    // to close both.
    auto second = buyCurrency->Show({});
    Finish(second);
    Settle(0.3);
    // The search is passed true and finds the panel although it is hidden, so the test can tell a
    // hidden panel from a missing one.
    auto* panel = GetScene().FindObjectOfType<DailyRewardsView>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->Object()->isVisible()) << "the timer has not started";
    auto views = GetScene().FindObjectsOfType<BuyTicketsView>();
    ASSERT_EQ(views.size(), 2u);
    // Pressing back on just one of the two views must leave neither in the scene.
    views.front()->OnCloseClicked();
    Settle(0.2);
    EXPECT_TRUE(GetScene().FindObjectsOfType<BuyTicketsView>().empty());
}

TEST_F(ShopViewsTest, MoreTicketsOffersOnlyWhatGivesTicketsWhileMorePopcornAlsoHasTheAdTile) {
    // Looks inside the given window only, so the tiles of another window cannot affect the answer.
    const auto adTileShown = [](QQuickItem* window) {
        for (auto* tile : window->findChildren<ShopItemSlot*>()) {
            if (tile->Item().id == "soft_xs_2" && tile->Object()->isVisible()) {
                return true;
            }
        }
        return false;
    };
    // This window is made from its template and set up through Init by hand, while the one for
    // popcorn below comes from the controller's Show.
    QQuickItem* tickets = Show("BuyTicketsView");
    auto* view = tickets->findChild<BuyTicketsView*>();
    ASSERT_NE(view, nullptr);
    auto set = view->Init(shop->Dispatcher(), server, adsService, shop, dailyRewards, {}, {});
    Finish(set);
    EXPECT_FALSE(adTileShown(tickets)) << "the ad tile gives popcorn";
    EXPECT_TRUE(view->property("shopOfferSlot").value<ShopOfferSlot*>()->Object()->isVisible()) << "5 tickets";
    // Removed before the next window opens, so that the search for a BuyTicketsView below finds
    // the popcorn window.
    GetScene().Destroy(tickets);

    auto popcorn = buyCurrency->Show({});
    Finish(popcorn);
    Settle(0.3);
    auto* more = GetScene().FindObjectOfType<BuyTicketsView>();
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(adTileShown(more->Object()));
}

TEST_F(ShopViewsTest, TheCalendarPanelListsItsItemsAndTakesThemOnce) {
    auto calendarTemplate = LoadTemplate("DailyRewardsCalendar");
    QQuickItem* calendar = Show("DailyRewardsCalendar");
    auto* panel = calendar->findChild<DailyRewardsPanelView*>();
    ASSERT_NE(panel, nullptr);
    int taken = 0;
    // An empty list must give no rows. Its callback raises the same counter as the later one, so
    // the final count of 1 also shows that this call took nothing.
    panel->Show(
        {}, [&] { ++taken; }, std::make_shared<core::AssetProvider>(assetSystem));
    EXPECT_TRUE(calendar->findChildren<ItemView*>().empty());
    rules::ItemList items{std::make_shared<rules::CurrencyItem>("soft", 20, CurrencyId::Soft),
                          std::make_shared<rules::CurrencyItem>("hard", 1, CurrencyId::Hard),
                          std::make_shared<rules::PartTicketItem>("PartTicket", 3)};
    // The same panel is filled a second time, and exactly three rows must result, one for each
    // item.
    panel->Show(
        items, [&] { ++taken; }, std::make_shared<core::AssetProvider>(assetSystem));
    Settle(0.3);
    const auto rows = calendar->findChildren<ItemView*>();
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::string> icons;
    std::vector<std::string> amounts;
    for (auto* row : rows) {
        // The part ticket's row has a picture with no source, so its entry here is an empty string
        // and not a missing one.
        icons.push_back(row->Object()->findChild<scene::Picture*>()->Source().toString().toStdString());
        amounts.push_back(Labels(row->Object()).front());
    }
    EXPECT_THAT(amounts, ElementsAre("20", "1", "3"));
    EXPECT_THAT(icons, ElementsAre("image://sprites/soft_currency", "image://sprites/hard_currency", ""));
    TapTerm("UI/Daily_Reward_Take");
    Settle(0.1);
    // ButtonWithTerm skips hidden and disabled buttons alike, so this holds whichever way the
    // panel takes the button out of use.
    EXPECT_EQ(ButtonWithTerm("UI/Daily_Reward_Take"), nullptr) << "the button takes no second press";
    EXPECT_EQ(taken, 1);
}

TEST_F(ShopViewsTest, TheDoubledRewardAdGrantsTheActiveEpisodesDoubleRewardOnlyWhenWatched) {
    StoryAdsManager manager(adsService, std::make_shared<core::testing::MemorySession>("StorySchool", "", "School_E1"),
                            server);
    const auto before = SavedBalance(CurrencyId::Soft);
    const auto& episode = server->Config()->episodes.At("School_E1");
    const auto doubled = rules::ItemParser::Parse(episode.DoubleReward, server->Config());
    // The first entry is read at the end of the test, so an empty list has to stop the test here.
    ASSERT_FALSE(doubled.empty());

    // Nothing is settled between the call and the check: without an ad the answer must be there at
    // once, and no window may be waited for.
    auto none = manager.ShowRewarded();
    ASSERT_TRUE(none.IsDone());
    EXPECT_FALSE(none.Result()) << "no ad before the network has started";

    // The network fetches a rewarded video by itself once started.
    StartAds();
    auto closedEarly = manager.ShowRewarded();
    Settle(0.3);
    // The early-close button ends the ad with the answer false, and the balance on disk must not
    // have moved.
    TapTerm("Sandbox/Ad_Close_Early");
    Settle(0.3);
    ASSERT_TRUE(closedEarly.IsDone());
    EXPECT_FALSE(closedEarly.Result());
    EXPECT_EQ(SavedBalance(CurrencyId::Soft), before) << "closed early";

    // Both rounds must answer true, since the result tells that the ad was watched and not that
    // something was granted. The grant itself is checked after the loop.
    for (int watched = 0; watched < 2; ++watched) {
        Settle(0.3); // the next ad loads once the last one closed
        auto shown = manager.ShowRewarded();
        // The ad needs this long before its collect button can be pressed; TapTerm fails on a
        // button that is still hidden or disabled.
        Settle(5.5);
        TapTerm("Sandbox/Ad_Collect");
        Settle(0.3);
        ASSERT_TRUE(shown.IsDone());
        EXPECT_TRUE(shown.Result());
    }
    EXPECT_GT(SavedBalance(CurrencyId::Soft), before);
    EXPECT_TRUE(server->Profile()->stories.At("StorySchool").episodes.At("School_E1").rewardTaken);
    const auto once = SavedBalance(CurrencyId::Soft);
    // The sum adds the reward's amount once although two ads were watched; a second grant would
    // make the balance higher by the same amount again.
    EXPECT_EQ(once, before + doubled.front()->Amount()) << "a second watched ad grants nothing more";
}

} // namespace
} // namespace monetization
