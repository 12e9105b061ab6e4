/*
 * Plays through the shop as a player would, by tapping tabs, price buttons, confirmations, the
 * sandbox store sheet and the sandbox ad, and then compares the balances in the profile file. A
 * test opens the shop, picks a category, taps a price and answers whatever window comes up, with a
 * Settle after each step so that the purchase can reach the disk. The restart test also swaps the
 * data folder for a copy taken in mid-purchase. The daily reward test sets the fake clock by hand,
 * so its times can be compared exactly.
 */
#include "ShopGame.h"
#include "base/Ticks.h"
#include "monetization/ads/SandboxAdView.h"
#include "monetization/purchasing/PurchaseSheetView.h"
#include "monetization/shop/BuyButton.h"
#include "monetization/shop/ShopCategoryView.h"
#include "monetization/shop/ShopItemView.h"
#include "monetization/shop/ShopView.h"
#include "monetization/tickets/BuyTicketsView.h"
#include "monetization/tickets/DailyRewardsView.h"
#include "platform/scene/Button.h"
#include "platform/scene/Label.h"

#include <gmock/gmock.h>

namespace monetization {
namespace {

using rules::CurrencyId;
using ::testing::ElementsAre;

/// Taps through the real shop windows and reads the balances back from the profile file.
class ShopWindowsTest : public testing::ShopGame {
protected:
    void OpenShop(const std::string& category = "") {
        auto opened = ui->ShowShopWindow(category, core::TransitionSource::FromMenu);
        Finish(opened);
        Settle(0.5);
        // Comes after the window is up, so the tiles live through the change from no ad to an ad.
        // When the shop is opened again in the same run, this call does nothing.
        StartAds();
    }
    ShopView* Shop() { return GetScene().FindObjectOfType<ShopView>(); }
    // Taps the tab itself and so goes through the input a player uses. An id without a tab taps
    // nothing, and the category shown stays as it was.
    void ShowCategory(const std::string& id) {
        for (auto* tab : Shop()->Categories()->Tabs()) {
            if (tab->Id() == id) {
                Tap(*tab->Object());
            }
        }
        Settle(0.5);
    }
    /// The visible tile of the item.
    ShopItemSlot* Tile(const std::string& id) {
        for (auto* tile : GetScene().FindObjectsOfType<ShopItemSlot>()) {
            if (tile->Item().id == id && tile->Object()->isVisible()) {
                return tile;
            }
        }
        // Null also covers an item whose tile exists but is hidden, for instance because it is not
        // part of the category shown.
        return nullptr;
    }
    /// Scrolls the tile into view and taps its price button.
    void TapPrice(const std::string& id) {
        auto* tile = Tile(id);
        ASSERT_NE(tile, nullptr) << id;
        // The tile may lie below the visible part of the page, where a tap would not reach its
        // button.
        ScrollTo(*tile->Object());
        auto* price = tile->Object()->findChild<BuyButton*>();
        ASSERT_NE(price, nullptr);
        Tap(*price->Object());
        Settle(0.3);
    }
    void ScrollTo(QQuickItem& item) {
        auto* page = Shop() ? Shop()->Object()->findChild<scene::ScrollView*>() : nullptr;
        // Without a shop window there is nothing to scroll, and the tile is tapped where it
        // stands.
        if (page == nullptr) {
            return;
        }
        // The position is taken relative to the content and not the window, so it does not depend
        // on how far the page is already scrolled.
        const QPointF inContent =
            item.mapToItem(page->Flickable()->property("contentItem").value<QQuickItem*>(), QPointF(0, 0));
        // The lower bound of 0 covers content shorter than the page; std::clamp requires that its
        // upper limit is not below its lower one.
        const qreal maxY = std::max<qreal>(0, page->ContentSize().height() - page->height());
        // Leaves up to 200 above the item. With content of 1500 and a page of 900 the limit is
        // 600: an item at 700 scrolls to 500, one at 100 stays at 0, and one at 1200 stops at 600.
        page->ScrollTo(QPointF(0, std::clamp<qreal>(inContent.y() - 200, 0, maxY)));
        Settle(0.1);
    }
    /// Lets the sandbox ad play to its end, or closes it at once.
    void WatchAd(bool toTheEnd) {
        Settle(0.3);
        auto* card = GetScene().FindObjectOfType<SandboxAdView>();
        ASSERT_NE(card, nullptr) << "the ad card is up";
        if (toTheEnd) {
            // The collect button can be tapped only after the ad has played, so the full wait
            // comes first; the skip button needs no such wait.
            Settle(5.2);
        }
        TapTerm(toTheEnd ? SandboxAdView::CollectTerm : SandboxAdView::SkipTerm);
        Settle(0.3);
    }
    void AnswerSheet(bool buy) {
        // Checked first so that a sheet that never came up is reported as such and not as a
        // missing button.
        ASSERT_NE(GetScene().FindObjectOfType<PurchaseSheetView>(), nullptr) << "the store sheet is up";
        TapTerm(buy ? "Sandbox/Store_Buy" : "UI/Cancel");
        Settle(0.3);
    }
};

TEST_F(ShopWindowsTest, TheShopListsTheCategoryTabsAndRowsInPriorityOrder) {
    OpenShop();
    ASSERT_NE(Shop(), nullptr);
    std::vector<std::string> tabs;
    for (auto* tab : Shop()->Categories()->Tabs()) {
        tabs.push_back(tab->Id());
    }
    EXPECT_THAT(tabs, ElementsAre("offers", "popcorn", "tickets"));
    EXPECT_TRUE(Shop()->Categories()->Tabs()[0]->IsSelected()) << "an empty category opens the first tab";
    // The starter offer has a visible tile of its own, although the rows compared below do not
    // contain it.
    ASSERT_NE(Tile("starter_offer"), nullptr);
    // Reads the rows anew on each call, so it serves for both categories. Hidden tiles are left
    // out, and a row without a visible tile would show up as an empty list and fail the
    // comparison.
    const auto rows = [this] {
        std::vector<std::vector<std::string>> rows;
        for (auto* row : Shop()->Items()->Rows()) {
            std::vector<std::string> tiles;
            for (auto* tile : row->Object()->findChildren<ShopItemSlot*>()) {
                if (tile->Object()->isVisible()) {
                    tiles.push_back(tile->Item().id);
                }
            }
            rows.push_back(tiles);
        }
        return rows;
    };
    EXPECT_THAT(rows(), ElementsAre(ElementsAre("season_pass"), ElementsAre("popcorn_bucket")))
        << "the offer itself stays out of its category's list";

    ShowCategory("popcorn");
    EXPECT_THAT(rows(), ElementsAre(ElementsAre("soft_xs_2", "soft_s"), ElementsAre("soft_m"), ElementsAre("soft_l")));
    EXPECT_FALSE(Shop()->Categories()->Tabs()[0]->IsSelected());
    EXPECT_TRUE(Shop()->Categories()->Tabs()[1]->IsSelected());
}

TEST_F(ShopWindowsTest, ACurrencyPurchaseIsConfirmedDeclinedOrShort) {
    OpenShop();
    ShowCategory("tickets");
    // The later balances are worked out from these two: 100 popcorn and 1 ticket at the start.
    ASSERT_EQ(SavedBalance(CurrencyId::Soft), 100);
    ASSERT_EQ(SavedBalance(CurrencyId::Hard), 1);
    const auto morePopcornOpen = [this] { return GetScene().FindObjectOfType<BuyTicketsView>() != nullptr; };

    TapPrice("hard_for_soft"); // 120 popcorn: more than the 100 held
    TapTerm("UI/Cancel");
    Settle();
    EXPECT_FALSE(morePopcornOpen()) << "declined while short: nothing more is offered";

    // Same price and same shortage as before, but now confirmed: the balance stays at 100 and the
    // window with more popcorn opens over the shop.
    TapPrice("hard_for_soft");
    TapTerm("UI/Buy");
    Settle();
    EXPECT_EQ(SavedBalance(CurrencyId::Soft), 100) << "short";
    ASSERT_TRUE(morePopcornOpen()) << "short of popcorn, the shop offers more, as every place that sells for it does";
    // The shop stays in the scene beneath the new window, which is why back leads to it again.
    EXPECT_EQ(GetScene().FindObjectOfType<ShopView>(), Shop());
    auto* back = GetScene().FindObjectOfType<BuyTicketsView>()->property("backButton").value<scene::Button*>();
    ASSERT_NE(back, nullptr);
    Tap(*back);
    Settle();
    EXPECT_FALSE(morePopcornOpen());
    EXPECT_NE(Shop(), nullptr) << "back in the shop";

    // Raises the popcorn to 200, above the price of 120, so the last two attempts differ only in
    // the answer given.
    auto topUp = server->SetCurrencyCheat(CurrencyId::Soft, 200);
    Finish(topUp);
    TapPrice("hard_for_soft");
    TapTerm("UI/Cancel");
    Settle();
    EXPECT_EQ(SavedBalance(CurrencyId::Soft), 200) << "declined";
    EXPECT_EQ(SavedBalance(CurrencyId::Hard), 1);
    EXPECT_FALSE(morePopcornOpen());

    TapPrice("hard_for_soft");
    TapTerm("UI/Buy");
    Settle();
    // 200 held less the price of 120 leaves 80, and the one ticket becomes two.
    EXPECT_EQ(SavedBalance(CurrencyId::Soft), 80) << "confirmed";
    EXPECT_EQ(SavedBalance(CurrencyId::Hard), 2);
}

TEST_F(ShopWindowsTest, AStorePurchaseIsBoughtOrCancelledOnTheSandboxSheet) {
    OpenShop();
    ShowCategory("popcorn");
    // The same product is tried twice. The cancelled try must leave 100 on disk and close the
    // sheet, so that the second starts from the same state and ends at 200.
    TapPrice("soft_s");
    AnswerSheet(false);
    EXPECT_EQ(SavedBalance(CurrencyId::Soft), 100) << "cancelled";
    EXPECT_EQ(GetScene().FindObjectOfType<PurchaseSheetView>(), nullptr);

    TapPrice("soft_s");
    AnswerSheet(true);
    Settle();
    EXPECT_EQ(SavedBalance(CurrencyId::Soft), 200) << "bought";
    // An entry left here would be delivered again at the next start.
    EXPECT_TRUE(sandboxStore->PendingPurchases().empty()) << "confirmed once saved";
}

TEST_F(ShopWindowsTest, TheSandboxSheetNamesAndPricesEveryProductInEveryLanguage) {
    for (const auto& [language, decimalMark] : {std::pair{"en", '.'}, std::pair{"es", ','}}) {
        terms->SetLanguage(QString::fromLatin1(language));
        for (const auto& [id, product] : server->Config()->products) {
            SCOPED_TRACE(std::string(language) + " " + id);
            // The request is put together by hand and given straight to the sheet, so every
            // product of the catalogue can be shown without going through a shop tile or the
            // store.
            store::StoreProduct asked;
            asked.id = id;
            asked.isoCurrencyCode = "USD";
            asked.localizedPriceString = product.price;
            asked.localizedPrice = std::stod(product.price);
            // The catalogue writes its prices with a point, as English does; Spanish writes a comma.
            const QString price =
                QStringLiteral("USD ") +
                QString::fromStdString(product.price).replace(QLatin1Char('.'), QLatin1Char(decimalMark));
            auto answer = sheet->Ask(asked);
            Settle(0.3);
            auto* view = GetScene().FindObjectOfType<PurchaseSheetView>();
            ASSERT_NE(view, nullptr);
            const QString term = QString::fromStdString(SandboxPurchaseSheet::ProductTermPrefix + id);
            const auto name = terms->Translate(term);
            ASSERT_TRUE(name.has_value()) << "no name for the product";
            QStringList shown;
            // Searches from the view's parent, so labels beside the view's own object are
            // included.
            for (auto* label : view->parent()->findChildren<scene::Label*>()) {
                shown << label->Text();
            }
            EXPECT_TRUE(shown.contains(*name)) << shown.join(" | ").toStdString();
            // The bare term on the sheet would mean that the name had not been translated.
            EXPECT_FALSE(shown.contains(term));
            EXPECT_TRUE(shown.contains(price)) << shown.join(" | ").toStdString();
            SaveScreenshot(QString::fromStdString("sandbox-sheet-" + std::string(language) + "-" + id));
            TapTerm("UI/Cancel");
            Settle(0.3);
            // Cancelling has to complete the request, or the next product would be asked for while
            // this one was still open.
            ASSERT_TRUE(answer.IsDone());
        }
    }
    terms->SetLanguage(QStringLiteral("en"));
}

TEST_F(ShopWindowsTest, AStorePurchaseEndedBeforeItsConfirmationIsGrantedAtTheNextStart) {
    OpenShop();
    ShowCategory("popcorn");
    TapPrice("soft_s");
    ASSERT_NE(GetScene().FindObjectOfType<PurchaseSheetView>(), nullptr);
    // Clicked directly, with no Settle after it, so that the purchase gets no further frames
    // before the folder is copied.
    ButtonWithTerm("Sandbox/Store_Buy")->click();
    // The game is killed right after paying, before the store hands the purchase over: what is on disk then is
    // what the next start finds.
    base::DurableFile::WaitForWrites(std::chrono::seconds(5));
    base::MainLoop::Main().Drain();
    const auto killedAt = DataFolder().string() + ".killed";
    // The copy has to be taken before Stop, which runs frames and waits for writes and could carry
    // the purchase further than a killed game would.
    std::filesystem::copy(DataFolder(), killedAt, std::filesystem::copy_options::recursive);
    Stop();
    std::filesystem::remove_all(DataFolder());
    // The copy takes the place of the folder Stop has left behind, so the next run sees nothing
    // that was written during the shutdown.
    std::filesystem::rename(killedAt, DataFolder());
    // The purchase has been paid for but not granted: the popcorn is still at its starting 100.
    ASSERT_EQ(SavedBalance(CurrencyId::Soft), 100);

    Start();
    Settle();
    EXPECT_EQ(SavedBalance(CurrencyId::Soft), 200) << "delivered again and granted";
    EXPECT_TRUE(sandboxStore->PendingPurchases().empty());
    Stop();
    // With no purchase pending any more, another start must leave the balance at 200; a repeated
    // grant would raise it.
    Start();
    EXPECT_EQ(SavedBalance(CurrencyId::Soft), 200) << "granted once";
}

TEST_F(ShopWindowsTest, AnAdTileGivesPopcornOnlyForAnAdWatchedToTheEnd) {
    // As at the start-up: the shop's tiles ask for their ad before the network has started.
    auto opened = ui->ShowShopWindow("popcorn", core::TransitionSource::FromMenu);
    Finish(opened);
    Settle(0.5);
    ASSERT_NE(Tile("soft_xs_2"), nullptr);
    // The same button is kept across the start of the network, so the checks show that a tile
    // already on screen changes by itself.
    auto* price = Tile("soft_xs_2")->Object()->findChild<BuyButton*>();
    EXPECT_FALSE(price->AdReady());
    EXPECT_FALSE(price->Object()->findChild<scene::Button*>()->IsInteractable()) << "no ad to watch yet";
    StartAds();
    EXPECT_TRUE(price->AdReady()) << "usable once the network has an ad";
    EXPECT_TRUE(price->Object()->findChild<scene::Button*>()->IsInteractable());

    // Both tries use the same tile: the ad closed early leaves 100, and the one watched to the end
    // adds 10.
    TapPrice("soft_xs_2");
    WatchAd(false);
    EXPECT_EQ(SavedBalance(CurrencyId::Soft), 100) << "closed early";

    TapPrice("soft_xs_2");
    WatchAd(true);
    Settle();
    EXPECT_EQ(SavedBalance(CurrencyId::Soft), 110) << "watched";
}

TEST_F(ShopWindowsTest, TenWatchedAdsOfThePartTicketTileMakeOneTicket) {
    auto tileTemplate = LoadTemplate("BuyTicketsView"); // any template that carries a plain tile
    (void)tileTemplate;
    auto shown = buyCurrency->Show({});
    Finish(shown);
    auto* view = GetScene().FindObjectOfType<BuyTicketsView>();
    ASSERT_NE(view, nullptr);
    ShopItemSlot* adTile = nullptr;
    for (auto* tile : GetScene().FindObjectsOfType<ShopItemSlot>()) {
        // The tile is taken whether it is visible or not, as it is given another item before it is
        // used.
        if (tile->Item().id == "soft_xs_2") {
            adTile = tile;
        }
    }
    ASSERT_NE(adTile, nullptr);
    // The free-ticket widget's tile, set up as the menu sets it up.
    const auto& config = *server->Config();
    // Turns the popcorn tile into one for the part ticket; its price button then starts the ads
    // for that item.
    auto set = adTile->Init(config.shopItems.At("part_ticket"), nullptr, shop->Dispatcher(), config, adsService, shop);
    Finish(set);
    StartAds();
    for (int ad = 1; ad <= 10; ++ad) {
        SCOPED_TRACE(ad);
        Settle(0.3);
        Tap(*adTile->Object()->findChild<BuyButton*>()->Object());
        WatchAd(true);
        Settle();
        // The count on disk goes from 1 to 9 and is back at 0 after the tenth ad, when the parts
        // have become a ticket.
        EXPECT_EQ(SavedProfile().partTicketsAmount, ad % 10);
    }
    // One ticket at the start and one made from the ten parts.
    EXPECT_EQ(SavedBalance(CurrencyId::Hard), 2);
}

TEST_F(ShopWindowsTest, TheTicketPanelCountsDownAndAWatchedAdTakesAnHourOffAndMovesTheReminder) {
    base::CancellationSource stop;
    auto checker = dailyRewards->RunDailyRewardChecker(stop.Token());
    // The checker needs these frames before the profile holds a ready time, which the next line
    // reads.
    Settle();
    const auto ready = server->Profile()->dailyRewardInfo->rewardReadyTime;
    // Puts the clock half an hour before the ticket is due, which is the 00:30:00 looked for
    // below.
    time.nowTicks = ready - base::Ticks::PerHour / 2;
    auto shown = buyCurrency->Show({});
    Finish(shown);
    auto* panel = GetScene().FindObjectOfType<DailyRewardsView>();
    ASSERT_NE(panel, nullptr) << "shown while the timer runs";
    auto* watch = panel->property("watchAdButton").value<scene::Button*>();
    auto* watchText = panel->property("adButtonText").value<scene::Label*>();
    ASSERT_NE(watch, nullptr);
    // As at the start-up: the window is up before the ad network has started, so there is no ad yet.
    EXPECT_FALSE(watch->IsInteractable());
    EXPECT_EQ(watchText->Term(), "Shop/Ad_Loading");
    // A tap on the disabled button must not bring up an ad.
    Tap(*watch);
    EXPECT_EQ(GetScene().FindObjectOfType<SandboxAdView>(), nullptr);
    StartAds();
    EXPECT_TRUE(watch->IsInteractable()) << "usable once the network has an ad";
    EXPECT_EQ(watchText->Text(), "Watch an ad: 1 hour sooner");
    auto labels = panel->Object()->findChildren<scene::Label*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](auto* l) { return l->Text() == "00:30:00"; }));

    // Reminders may already have been sent by now, so the check below counts from here.
    const auto reminders = notifications->sent.size();
    Tap(*watch);
    WatchAd(true);
    Settle();
    EXPECT_EQ(SavedBalance(CurrencyId::Hard), 2) << "the hour made the ticket due";
    // With half an hour left, taking an hour off makes the ticket due at once. The next one is
    // counted from the present time and not from the old ready time, hence a full 24 hours. The
    // test does not move the clock in between, so the ticks can match exactly.
    EXPECT_EQ(SavedProfile().dailyRewardInfo->rewardReadyTime, time.nowTicks + 24 * base::Ticks::PerHour);
    ASSERT_EQ(notifications->sent.size(), reminders + 1);
    EXPECT_EQ(notifications->sent.back().seconds, 24 * 3600);
    EXPECT_EQ(notifications->sent.back().title, "Your free ticket is here");

    Tap(*watch);
    WatchAd(true);
    Settle();
    // This time the hour comes off a wait of 24 hours and leaves 23, so no ticket falls due and
    // the balance stays at 2.
    EXPECT_EQ(SavedProfile().dailyRewardInfo->rewardReadyTime, time.nowTicks + 23 * base::Ticks::PerHour);
    EXPECT_EQ(SavedBalance(CurrencyId::Hard), 2);
    stop.Cancel();
    // Gives the checker time to notice the cancellation and end while its token source is still in
    // scope.
    Settle(1.1);
}

// Has no checks of its own beyond those in the helpers, and saves a picture at each stop. Every
// window that is opened over the shop is closed before the next step, since it would otherwise
// cover what is tapped or pictured next.
TEST_F(ShopWindowsTest, Screenshots) {
    OpenShop();
    SaveScreenshot("shop-offers");
    ShowCategory("popcorn");
    SaveScreenshot("shop-popcorn");
    TapPrice("soft_s");
    SaveScreenshot("sandbox-sheet");
    AnswerSheet(false);
    Settle();
    TapPrice("soft_xs_2");
    // Lets the ad run for a while but not to its end, so the picture shows it in progress; WatchAd
    // then closes it early.
    Settle(1.5);
    SaveScreenshot("sandbox-ad");
    WatchAd(false);
    ShowCategory("tickets");
    SaveScreenshot("shop-tickets");
    TapPrice("hard_for_soft");
    SaveScreenshot("purchase-confirmation");
    TapTerm("UI/Cancel");
    Settle();

    base::CancellationSource stop;
    // The ticket panel is shown only while the daily timer runs, so the checker is started before
    // the window is opened.
    auto checker = dailyRewards->RunDailyRewardChecker(stop.Token());
    auto shown = buyCurrency->Show({});
    Finish(shown);
    Settle(0.5);
    SaveScreenshot("buy-popcorn");
    stop.Cancel();
    Settle(1.1);
}

} // namespace
} // namespace monetization
