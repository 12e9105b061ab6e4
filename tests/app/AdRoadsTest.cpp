// Every watched-ad road of the game, taken by taps through the real start-up in a first session and in a later one
// over the same data folder, each checked against the saved profile.
#include "GameFixture.h"
#include "base/Container.h"
#include "base/DurableFile.h"
#include "base/MainLoop.h"
#include "base/Ticks.h"
#include "monetization/ads/SandboxAdView.h"
#include "monetization/shop/BuyButton.h"
#include "monetization/shop/ShopCategoriesView.h"
#include "monetization/shop/ShopCategoryView.h"
#include "monetization/shop/ShopItemSlot.h"
#include "monetization/shop/ShopView.h"
#include "monetization/tickets/BuyTicketsView.h"
#include "monetization/tickets/DailyRewardsView.h"
#include "monetization/tickets/IBuyCurrencyViewController.h"
#include "platform/ads/SandboxAdNetwork.h"
#include "platform/scene/Button.h"
#include "platform/scene/Label.h"
#include "platform/scene/Window.h"
#include "rules/server/IServer.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace app {
namespace {

using core::StateID;

using testing::buyNext;
using testing::hard;
using testing::soft;
using testing::takeReward;

const QString doubleReward = QStringLiteral("Story/Episode_End_Double_Reward");
const QString adOnItsWay = QStringLiteral("Shop/Ad_Loading");

class AdRoadsTest : public testing::GameFixture {
protected:
    /// Game time in frames of a twentieth of a second, drawn now and then, as a slow phone runs it.
    void Pass(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.05) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            base::MainLoop::Main().WaitAndDrain(std::chrono::milliseconds(1));
            Step(0.05);
        }
        Draw();
    }

    /// The profile on disk once every write under way has landed.
    protomodel::player::Profile Saved() {
        EXPECT_TRUE(RunUntil([] { return !base::DurableFile::IsWriting(); }));
        return StoredProfile();
    }
    static std::int64_t Balance(const protomodel::player::Profile& profile, std::int32_t currency) {
        const auto* held = profile.currencies.TryGet(currency);
        return held ? *held : 0;
    }

    /// The game's own sandbox ad network, which a test may make slow.
    ads::SandboxAdNetwork& Network() {
        auto* network = dynamic_cast<ads::SandboxAdNetwork*>(game->container->Resolve<ads::IAdNetwork>().get());
        EXPECT_NE(network, nullptr);
        return *network;
    }

    /// Whether the visible button with the term stands greyed, taking no tap.
    bool ShowsGreyed(const QString& term) {
        for (auto* button : GetCanvas().findChildren<scene::Button*>()) {
            if (button->isVisible() && button->Term() == term && !button->IsInteractable()) {
                return true;
            }
        }
        return false;
    }

    monetization::DailyRewardsView* ShownTimer() {
        auto* timer = GetScene().FindObjectOfType<monetization::DailyRewardsView>();
        return timer != nullptr && timer->Object()->isVisible() ? timer : nullptr;
    }

    /// Until the menu's ticket timer shows with its ad still on its way: greyed, it waits, and takes taps once the
    /// ad has come.
    void TheTimerWaitsForItsAd() {
        ASSERT_TRUE(RunUntil([this] { return ShownTimer() != nullptr; })) << "the ticket timer never showed";
        auto* watch = ShownTimer()->property("watchAdButton").value<scene::Button*>();
        auto* caption = ShownTimer()->property("adButtonText").value<scene::Label*>();
        ASSERT_FALSE(Network().IsRewardedVideoAvailable()) << "the network was to be slower than the timer";
        EXPECT_FALSE(watch->IsInteractable());
        EXPECT_EQ(caption->Term(), adOnItsWay);
        Network().SetBehaviour({});
        ASSERT_TRUE(RunUntil([watch] { return watch->IsInteractable(); }, 30000))
            << "the ad came and the timer never knew";
        EXPECT_EQ(caption->Term(), QString(monetization::DailyRewardsView::AdButtonTerm));
    }

    QQuickItem* Named(const QString& name) {
        for (auto* item : GetCanvas().findChildren<QQuickItem*>(name)) {
            if (item->isVisible()) {
                return item;
            }
        }
        return nullptr;
    }

    /// Scrolls every list that holds the item until the item sits in the middle of the window.
    void BringIntoView(QQuickItem& item) {
        for (QQuickItem* list = item.parentItem(); list != nullptr; list = list->parentItem()) {
            const QVariant contentY = list->property("contentY");
            if (!contentY.isValid() || !list->property("contentHeight").isValid()) {
                continue;
            }
            const qreal offset = item.mapToItem(list, QPointF(0, item.height() / 2)).y() - list->height() / 2;
            const qreal lowest = std::max<qreal>(0, list->property("contentHeight").toReal() - list->height());
            list->setProperty("contentY", std::clamp<qreal>(contentY.toReal() + offset, 0, lowest));
        }
        Pass(0.2);
    }

    /// A real click at the middle of the item, brought into view first.
    void Click(QQuickItem& item) {
        BringIntoView(item);
        const QPointF middle = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
        QTest::mouseClick(&window->Native(), Qt::LeftButton, {}, middle.toPoint());
        Pass(0.2);
    }

    /// The visible tile of the shop item, under the given screen object or anywhere.
    monetization::ShopItemSlot* Tile(const std::string& itemId, QQuickItem* under = nullptr) {
        for (auto* tile : GetScene().FindObjectsOfType<monetization::ShopItemSlot>()) {
            if (tile->Item().id == itemId && tile->Object()->isVisible() &&
                (under == nullptr || under == tile->Object() || under->isAncestorOf(tile->Object()))) {
                return tile;
            }
        }
        return nullptr;
    }

    /// Waits until the tile offers its ad, taps its price and watches the ad to its end.
    void WatchOnTile(monetization::ShopItemSlot* tile) {
        ASSERT_NE(tile, nullptr);
        auto* price = tile->Object()->findChild<monetization::BuyButton*>();
        ASSERT_NE(price, nullptr);
        ASSERT_TRUE(RunUntil([price] { return price->AdReady(); })) << "the tile never had an ad to offer";
        Click(*price->Object());
        WatchAd(true);
    }

    /// With the ad card up: waits out its countdown and collects the reward, or closes it at once.
    void WatchAd(bool toTheEnd) {
        const auto card = [this] { return GetScene().FindObjectOfType<monetization::SandboxAdView>(); };
        ASSERT_TRUE(RunUntil([&] { return card() != nullptr; })) << "no ad came up";
        if (toTheEnd) {
            Pass(5.5);
        }
        ASSERT_TRUE(TapButton(toTheEnd ? QString(monetization::SandboxAdView::CollectTerm)
                                       : QString(monetization::SandboxAdView::SkipTerm)));
        ASSERT_TRUE(RunUntil([&] { return card() == nullptr; }));
        Pass(0.5);
    }

    /// Every road of the main menu and the windows it opens, each granting exactly its reward, once.
    void TakeTheMenuRoads() {
        ASSERT_TRUE(RunUntil([this] { return machine->State() == StateID::RootMenu && !startView->IsFading(); }));
        Pass(0.5);
        auto before = Saved();

        {
            SCOPED_TRACE("the menu's popcorn tile");
            WatchOnTile(Tile("soft_xs_2", Named(QStringLiteral("adTile"))));
            const auto after = Saved();
            EXPECT_EQ(Balance(after, soft), Balance(before, soft) + 10);
            before = after;
        }
        {
            SCOPED_TRACE("the menu's ticket-stub tile");
            WatchOnTile(Tile("part_ticket", Named(QStringLiteral("partTicketTile"))));
            const auto after = Saved();
            EXPECT_EQ(after.partTicketsAmount, before.partTicketsAmount + 1);
            EXPECT_EQ(Balance(after, soft), Balance(before, soft));
            before = after;
        }
        {
            SCOPED_TRACE("the ticket timer");
            ASSERT_TRUE(RunUntil([this] { return ShownTimer() != nullptr; })) << "the ticket timer never showed";
            ASSERT_TRUE(before.dailyRewardInfo.has_value());
            auto* watch = ShownTimer()->property("watchAdButton").value<scene::Button*>();
            ASSERT_NE(watch, nullptr);
            // Right after the last ad the next is on its way for a moment.
            ASSERT_TRUE(RunUntil([watch] { return watch->IsInteractable(); })) << "the timer never had an ad to offer";
            Click(*watch);
            WatchAd(true);
            const auto after = Saved();
            EXPECT_EQ(after.dailyRewardInfo->rewardReadyTime,
                      before.dailyRewardInfo->rewardReadyTime - base::Ticks::PerHour)
                << "an hour sooner";
            before = after;
        }
        {
            SCOPED_TRACE("the shop's popcorn tile");
            ASSERT_NE(Named(QStringLiteral("shopButton")), nullptr);
            Click(*Named(QStringLiteral("shopButton")));
            ASSERT_TRUE(RunUntil([this] { return GetScene().FindObjectOfType<monetization::ShopView>() != nullptr; }));
            Pass(0.5);
            for (auto* tab : GetScene().FindObjectOfType<monetization::ShopView>()->Categories()->Tabs()) {
                if (tab->Id() == "popcorn") {
                    Click(*tab->Object());
                }
            }
            // The menu's own tile still lies under the shop.
            QQuickItem* shop = GetScene().FindObjectOfType<monetization::ShopView>()->Object();
            ASSERT_TRUE(RunUntil([&] { return Tile("soft_xs_2", shop) != nullptr; }));
            Pass(1.5); // the list scrolls to the tab's rows
            WatchOnTile(Tile("soft_xs_2", shop));
            const auto after = Saved();
            EXPECT_EQ(Balance(after, soft), Balance(before, soft) + 10);
            before = after;
            ASSERT_TRUE(TapButtonNamed(QStringLiteral("backButton")));
            ASSERT_TRUE(RunUntil([this] { return GetScene().FindObjectOfType<monetization::ShopView>() == nullptr; }));
        }
        {
            SCOPED_TRACE("the buy-popcorn window's tile");
            // The window a player meets when short of popcorn, opened as those screens open it.
            auto shown = game->container->Resolve<monetization::IBuyCurrencyViewController>()->Show();
            ASSERT_TRUE(RunUntil([&] { return shown.IsDone(); }));
            auto* buyPopcorn = GetScene().FindObjectOfType<monetization::BuyTicketsView>();
            ASSERT_NE(buyPopcorn, nullptr);
            WatchOnTile(Tile("soft_xs_2", buyPopcorn->Object()));
            const auto after = Saved();
            EXPECT_EQ(Balance(after, soft), Balance(before, soft) + 10);
            before = after;
            ASSERT_TRUE(TapButtonNamed(QStringLiteral("backButton")));
            ASSERT_TRUE(
                RunUntil([this] { return GetScene().FindObjectOfType<monetization::BuyTicketsView>() == nullptr; }));
        }

        // Nothing granted twice once the roads are over.
        Pass(1);
        const auto after = Saved();
        EXPECT_EQ(Balance(after, soft), Balance(before, soft));
        EXPECT_EQ(after.partTicketsAmount, before.partTicketsAmount);
    }

    bool TapButtonNamed(const QString& name) {
        for (auto* button : GetCanvas().findChildren<scene::Button*>(name)) {
            if (button->isVisible() && button->IsInteractable()) {
                Click(*button);
                return true;
            }
        }
        return false;
    }

    /// Plays on by taps until the end-of-episode window offers the doubled reward.
    bool PlayToTheEpisodeEnd() {
        for (int move = 0; move < 900; ++move) {
            if (ShowsButton(doubleReward)) {
                return true;
            }
            // The dressing room on the way keeps what the heroine wears.
            if (!TapButton(QStringLiteral("UI/Customization_Confirm")) &&
                !TapButton(QStringLiteral("UI/Customization_Done"))) {
                PlayOn();
            }
            Pass(0.25);
        }
        return false;
    }

    /// At the end of the episode: an ad closed early keeps the reward on offer; a watched one grants it doubled.
    void DoubleTheReward(const std::string& episodeId) {
        SCOPED_TRACE(episodeId);
        const auto& episode = game->container->Resolve<rules::IServer>()->Config()->episodes.At(episodeId);
        const std::int64_t doubled = std::stoll(episode.DoubleReward.substr(episode.DoubleReward.find('#') + 1));
        auto before = Saved();
        Pass(1);
        ASSERT_TRUE(TapButton(doubleReward));
        // The next ad, asked for as this one closes, takes its time to come.
        Network().SetBehaviour({.answerFrames = 40});
        WatchAd(false);
        EXPECT_TRUE(ShowsButton(takeReward)) << "an ad closed early takes nothing away";
        EXPECT_EQ(Balance(Saved(), soft), Balance(before, soft));
        EXPECT_TRUE(ShowsGreyed(adOnItsWay)) << "no ad to double with yet";
        Network().SetBehaviour({});

        ASSERT_TRUE(RunUntil([this] { return ShowsButton(doubleReward); }, 30000)) << "the next ad never came";
        ASSERT_TRUE(TapButton(doubleReward));
        WatchAd(true);
        Pass(1);
        const auto after = Saved();
        EXPECT_EQ(Balance(after, soft), Balance(before, soft) + doubled);
        EXPECT_TRUE(after.stories.At("StorySchool").episodes.At(episodeId).rewardTaken);
        EXPECT_FALSE(ShowsButton(takeReward)) << "the reward, taken, is no longer offered";
    }
};

TEST_F(AdRoadsTest, EveryAdRoadGrantsItsRewardOnceInTheFirstSessionAndInALaterOne) {
    SCOPED_TRACE("first session");
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    ASSERT_EQ(machine->State(), StateID::ChooseStory);
    ASSERT_TRUE(RunUntil([this] { return !startView->IsFading(); }));
    ASSERT_TRUE(RunUntil([this] {
        if (auto* school = Named(QStringLiteral("story1"))) {
            Click(*school);
        }
        return machine->State() == StateID::RootStory && !PrintedLine().empty();
    }));
    ASSERT_TRUE(PlayToTheEpisodeEnd());
    DoubleTheReward("School_E1");
    ASSERT_EQ(Balance(Saved(), hard), 1);
    ASSERT_TRUE(TapButton(buyNext)) << "the next episode for the new player's ticket";
    ASSERT_TRUE(RunUntil([this] { return TapButton(QStringLiteral("UI/Buy")); }));
    // The purchase loads its waiting window and saves on workers, which take their time on a busy machine.
    ASSERT_TRUE(
        RunUntil([this] { return !base::DurableFile::IsWriting() && Balance(StoredProfile(), hard) == 0; }, 30000))
        << "the ticket was never spent";
    Pass(1);
    ASSERT_EQ(Balance(Saved(), hard), 0);
    ASSERT_TRUE(LeaveStory());
    TakeTheMenuRoads();
    Stop();

    SCOPED_TRACE("later session");
    Start();
    // A network slow to start: the menu and its ticket timer come before its first ad.
    Network().SetBehaviour({.answerFrames = 120});
    ASSERT_TRUE(RunToFirstScreen());
    ASSERT_EQ(machine->State(), StateID::RootMenu);
    TheTimerWaitsForItsAd();
    TakeTheMenuRoads();
    ASSERT_TRUE(EnterStory());
    ASSERT_TRUE(PlayToTheEpisodeEnd());
    DoubleTheReward("School_E2");
}

} // namespace
} // namespace app
