/*
 * Plays a short script up to the episode end window and checks what the window offers and what its
 * buttons do to the profile, the shop, the ads, the analytics and the story. The fixture sets up
 * one story of three episodes, mirrors the managed window's visibility onto the QML item, and
 * reaches the window through the script as a player would. What a test wants the window to show,
 * such as a purchase or a taken decision, has to be in the live profile before the script plays.
 * Fakes record purchases, shown ads and opened links, so results are read from them and from the
 * server's profile.
 */
#include "StoryViewsFixture.h"
#include "monetization/tickets/IBuyTicketsView.h"
#include "platform/scene/Button.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"
#include "platform/scene/QmlTypes.h"
#include "platform/script/UIManager.h"
#include "story/episode_end/DecisionView.h"
#include "story/episode_end/EndEpisodeRewardPanelView.h"
#include "story/episode_end/RateUsView.h"
#include "story/episode_end/StarRatingView.h"

#include <QDesktopServices>
#include <gmock/gmock.h>

namespace story::testing {

/// Stands in for the buy-tickets window: remembers what it was handed.
class FakeBuyTicketsView : public scene::Component, public monetization::IBuyTicketsView {
    Q_OBJECT

public:
    using Component::Component;
    // Keeps the close callback and finishes without ever suspending. The other arguments are
    // ignored, as the tests only need to know that the window was opened and can be closed.
    base::Task<> Init(monetization::ShopDispatcher&, std::shared_ptr<rules::IServer>,
                      std::shared_ptr<monetization::IAdsService>, std::shared_ptr<monetization::IShopController>,
                      std::shared_ptr<monetization::IDailyRewardsController>, base::CancellationToken,
                      std::function<void()> onClose) override {
        close = std::move(onClose);
        co_return;
    }
    // Empty until Init has run, so a callback found here also shows that the window was
    // initialised.
    std::function<void()> close;
};

/// Catches the store page that the window opens, in place of the system's browser.
class UrlCatcher final : public QObject {
    Q_OBJECT

public:
    // Qt calls the handler by its method name, which is why Open has to be invokable. The
    // registration holds for the whole process, not just for one window.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open"); }
    // Gives https links back to the system, so a later test is not served by a catcher that is
    // gone.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    Q_INVOKABLE void Open(const QUrl& url) { opened.push_back(url); }
    std::vector<QUrl> opened;
};

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The script halts at @stop with the window up. The line after the label is printed only once the
// window sends the story on, so finding it in the transcript means that the jump took place.
constexpr auto EndOfEpisode = R"(@showUI EpisodeEndWindow
@stop
# endscene
The lights come up again.
)";

class EpisodeEndWindowTest : public StoryViewsFixture {
protected:
    EpisodeEndWindowTest() {
        // The fixture is built anew for each test, but QML types are registered for the whole
        // process. The static initialiser runs the registration a single time.
        static const bool registered = [] {
            scene::QmlTypes::RegisterComponent<FakeBuyTicketsView>("FakeBuyTicketsView");
            return true;
        }();
        (void)registered;
        catalogue.Character("KQ", true, {"Brave"});
        catalogue.Story("StorySchool", "KQ", {"School_E1", "School_E2", "School_E3"});
        // Numbers follow the list order: School_E1 gets 1, School_E2 gets 2 and School_E3 gets 3.
        int number = 1;
        for (const auto& id : {"School_E1", "School_E2", "School_E3"}) {
            catalogue.config.episodes.At(id).episodeNumber = number++;
        }
        for (const auto& id : {"School_E1_Decision1", "School_E1_Decision2"}) {
            protomodel::decisions::KeyDecisionsConfig decision;
            decision.Id = id;
            // This is a text key, such as KeyDecisions/School_E1_Decision1/Description. The rows
            // on screen are expected to show the sentence behind it.
            decision.Description = std::string("KeyDecisions/") + id + "/Description";
            catalogue.config.keyDecisions.Add(id, decision);
        }
        catalogue.config.episodes.At("School_E1").keyDecisions = {"School_E1_Decision1", "School_E1_Decision2"};
        session.story = "StorySchool";
    }

    /// Plays the episode's last script up to the window, which follows its managed window on screen as on the stage.
    /// Plays the episode's last script up to its end window, and on until the window takes taps unless told not to.
    void ReachTheEnd(const std::string& episode, bool settled = true) {
        // Begin does nothing on a second call, so a test may call it earlier to change the live
        // profile before the window is shown.
        Begin();
        session.episode = episode;
        session.script = episode + "_Script2";
        host.scripts.Add(session.script, EndOfEpisode);
        // Held in a member because the script is still waiting at @stop when this function
        // returns. The next call replaces it.
        playing = Engine().MainPlayer().PreloadAndPlay(session.script);
        Settle();
        if (settled) {
            // The longer wait lets the time pass in which the new window ignores taps.
            Settle(60);
        }
    }
    QPointF Where(const char* name) {
        const QQuickItem* item = Find(QString::fromLatin1(name));
        // Scene coordinates are used so that a shift of a parent item shows up as well as a move
        // of the button itself.
        return item != nullptr ? item->mapToScene(QPointF(0, 0)) : QPointF(-1, -1);
    }
    /// Starts the server and the engine and puts the story canvas and the window on screen, once.
    void Begin() {
        if (host.Engine()) {
            return;
        }
        Start();
        storyView = Make("StoryCanvas");
        windowObject = Make("EpisodeEndWindow");
        windowObject->setVisible(false);
        // Connected before a script plays, as the first @showUI would otherwise leave the item
        // hidden.
        Engine().UI().Get("EpisodeEndWindow").VisibilityChanged.Connect(listener, [this](bool visible) {
            windowObject->setVisible(visible);
        });
        Settle(2);
    }
    void SetTickets(std::int64_t tickets) { Live().currencies.Set(2, tickets); }
    // Writes the flag straight into the live profile, without the shop, so no purchase is
    // recorded. It needs Begin to have run.
    void Purchase(const std::string& episode) {
        Live().stories.At("StorySchool").episodes.At(episode).purchased = true;
    }
    scene::Button& ButtonNamed(const char* name) {
        // The cast gives null both when nothing has the name and when the item is no button, so
        // the name goes into the failure message.
        auto* button = qobject_cast<scene::Button*>(Find(QString::fromLatin1(name)));
        EXPECT_NE(button, nullptr) << name;
        return *button;
    }
    bool Shown(const char* name) { return Find(QString::fromLatin1(name)) != nullptr; }
    RateUsView& Rating() { return *GetScene().FindObjectOfType<RateUsView>(); }
    std::vector<bool> LitStars() {
        std::vector<bool> lit;
        for (auto* star : Rating().Stars()) {
            lit.push_back(star->IsActive());
        }
        return lit;
    }
    // Ratings count from 1 and the list from 0, so a rating of 3 taps the star at index 2. A
    // rating of 0 or one past the last star makes at() throw.
    void TapStar(int rating) { TapOn(*Rating().Stars().at(static_cast<std::size_t>(rating - 1))->Object()); }
    Lines Story() { return host.stage.GetTranscript().Take(); }
    std::vector<std::string> DecisionRows() {
        std::vector<std::string> rows;
        for (auto* row : GetScene().FindObjectsOfType<DecisionView>()) {
            // The state is read from the icon's picture, so a row is reported as open whenever its
            // source does not contain DecisionTaken.
            const bool taken = row->Icon().Source().toString().contains(QStringLiteral("DecisionTaken"));
            rows.push_back((taken ? "taken: " : "open: ") + row->Description().Text().toStdString());
        }
        return rows;
    }

    QQuickItem* storyView = nullptr;
    QQuickItem* windowObject = nullptr;
    base::Listener listener;
    std::optional<base::Task<>> playing;
};

TEST_F(EpisodeEndWindowTest, ShowsTheEpisodeWithItsDecisionsAndTheWayOnThatTheProfileAllows) {
    struct Case {
        const char* episode;
        bool nextPurchased;
        bool next, buy, store;
    };
    // School_E1 is followed by an unpurchased episode and offers to buy it, School_E2 by a
    // purchased one and offers to go on, and School_E3 by none, which leaves the store button.
    const std::vector<Case> cases = {
        {"School_E1", false, false, true, false},
        {"School_E2", true, true, false, false},
        {"School_E3", false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.episode);
        Begin();
        // Hidden before each case so that the script's @showUI is a real change from hidden to
        // visible and the window is filled for the new episode.
        Engine().UI().Get("EpisodeEndWindow").Hide();
        Settle(2);
        // Has to come before the window is shown, since the choice between next and buy is made
        // from the profile. The flag stays set for the third case, where School_E3 is the episode
        // being played.
        if (c.nextPurchased) {
            Purchase("School_E3");
        }
        ReachTheEnd(c.episode);
        if (std::string(c.episode) == "School_E1") {
            SaveScreenshot(QStringLiteral("episode_end"));
        }
        EXPECT_EQ(Shown("nextEpisode"), c.next);
        EXPECT_EQ(Shown("buyNextEpisode"), c.buy);
        EXPECT_EQ(Shown("openStore"), c.store);
        EXPECT_TRUE(Shown("replayEpisode"));
        EXPECT_EQ(Rating().Stars().size(), 5u);
        const auto& episodes = catalogue.config.episodes;
        EXPECT_EQ(qobject_cast<scene::Label*>(Find("episodeNumber"))->Text(),
                  QString::number(episodes.At(c.episode).episodeNumber));
    }
    // The last episode marks its progress and the story completed without a tap.
    EXPECT_FLOAT_EQ(server.Profile()->episodesProgress.At("School_E3"), 1.0f);
    EXPECT_TRUE(server.Profile()->storyCompletionStatus.At("StorySchool"));
    SaveScreenshot(QStringLiteral("episode_end_last"));

    // Enabled again on the last episode, it still offers neither next nor buy.
    windowObject->setVisible(false);
    // The item is toggled directly here, past the managed window, so just the view's own reaction
    // to being shown is tested.
    Settle(1);
    windowObject->setVisible(true);
    Settle(1);
    EXPECT_FALSE(Shown("nextEpisode"));
    EXPECT_FALSE(Shown("buyNextEpisode"));

    // Must exist before the tap, or the link would go to the system's browser.
    UrlCatcher urls;
    TapOn(ButtonNamed("openStore"));
    EXPECT_THAT(analytics.events, Contains("GoToRateApp"));
    EXPECT_THAT(urls.opened, ElementsAre(QUrl(QStringLiteral("https://matinee.example/app"))));
}

TEST_F(EpisodeEndWindowTest, ListsTakenDecisionsFirstAndBuildsEverythingAnewOnEachShow) {
    Begin();
    Live().keyDecisions.Set("School_E1", {});
    // Just the second configured decision is taken. The expected order is therefore the reverse of
    // the configured one and cannot come from listing the decisions as they stand.
    Live().keyDecisions.At("School_E1").decisions = {"School_E1_Decision2"};
    ReachTheEnd("School_E1");
    EXPECT_THAT(DecisionRows(), ElementsAre("taken: You told Ms Marlow that Ethan knew about the catwalk.",
                                            "open: You told no one that Ethan had warned you about the catwalk."));
    SaveScreenshot(QStringLiteral("episode_end_decisions"));

    TapStar(3);
    // A copy of the pointers, used later only to compare addresses. The stars behind them may be
    // gone by then, so they must not be dereferenced.
    auto oldStars = Rating().Stars();
    Engine().UI().Get("EpisodeEndWindow").Hide();
    Settle(2);
    EXPECT_THAT(DecisionRows(), IsEmpty());
    Engine().UI().Get("EpisodeEndWindow").Show();
    Settle(2);
    EXPECT_EQ(DecisionRows().size(), 2u);
    ASSERT_EQ(Rating().Stars().size(), 5u);
    // Counts over the scene and not over the view's own list: stars left from the first show would
    // make this 10 instead of 5.
    EXPECT_EQ(GetScene().FindObjectsOfType<StarRatingView>().size(), 5u);
    EXPECT_NE(Rating().Stars().front(), oldStars.front());
    EXPECT_THAT(LitStars(), ElementsAre(false, false, false, false, false));
}

TEST_F(EpisodeEndWindowTest, EachStarTapLightsTheStarsUpToItAndReportsTheRating) {
    ReachTheEnd("School_E1");
    TapStar(3);
    EXPECT_THAT(LitStars(), ElementsAre(true, true, true, false, false));
    SaveScreenshot(QStringLiteral("episode_end_rated"));
    // The same rating again is still reported, and the following tap on the first star puts out
    // the second and third. Three taps therefore give three events.
    TapStar(3);
    TapStar(1);
    EXPECT_THAT(LitStars(), ElementsAre(true, false, false, false, false));
    EXPECT_THAT(analytics.events, ElementsAre("EpisodeRated StoryId=StorySchool EpisodeId=School_E1 Rate=3",
                                              "EpisodeRated StoryId=StorySchool EpisodeId=School_E1 Rate=3",
                                              "EpisodeRated StoryId=StorySchool EpisodeId=School_E1 Rate=1"));
}

TEST_F(EpisodeEndWindowTest, BuyingWithATicketOpensTheNextEpisodeOnlyWhenTheShopSaysYes) {
    // The refusal has to come first, because the accepted purchase marks School_E2 as purchased
    // and the buy button would not be offered again.
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        ReachTheEnd("School_E1");
        SetTickets(1);
        // Read and dropped, so that the check further down sees what was printed after the tap.
        Story();
        // With a value set, the shop answers at once with it. With none, the purchase stays
        // pending until the test answers.
        shop.answerAtOnce = answer;
        TapOn(ButtonNamed("buyNextEpisode"));
        Settle();
        EXPECT_EQ(server.Profile()->stories.At("StorySchool").episodes.At("School_E2").purchased, answer);
        EXPECT_EQ(windowObject->isVisible(), !answer);
        EXPECT_EQ(Shown("buyNextEpisode"), !answer);
        if (answer) {
            EXPECT_THAT(Story(), Contains(HasSubstr("The lights come up again.")));
            EXPECT_FLOAT_EQ(server.Profile()->episodesProgress.At("School_E1"), 1.0f);
        } else {
            EXPECT_THAT(Story(), Not(Contains(HasSubstr("The lights come up again."))));
        }
    }
    // The list holds requests rather than successes, so the refused attempt counts too.
    EXPECT_THAT(shop.bought, ElementsAre("episode_access", "episode_access"));
}

TEST_F(EpisodeEndWindowTest, ASecondTapOnBuyWhileThePurchaseRunsBuysNothingMore) {
    ReachTheEnd("School_E1");
    SetTickets(2);
    // Leaves the purchase open, so the second tap falls while the first is still waiting for its
    // answer.
    shop.answerAtOnce.reset();
    TapOn(ButtonNamed("buyNextEpisode"));
    TapOn(ButtonNamed("buyNextEpisode"));
    Settle();
    EXPECT_THAT(shop.bought, ElementsAre("episode_access"));
    // The answer is a refusal, which keeps the episode unpurchased and the buy button on screen
    // for the third tap.
    shop.pending->SetResult(false);
    Settle();
    // Once the purchase has answered, the button buys again.
    TapOn(ButtonNamed("buyNextEpisode"));
    Settle();
    EXPECT_EQ(shop.bought.size(), 2u);
}

TEST_F(EpisodeEndWindowTest, NextTappedTwiceJumpsOnce) {
    Begin();
    // Purchased before the window is shown, so that it offers the next button and not the buy
    // button.
    Purchase("School_E2");
    ReachTheEnd("School_E1");
    Story();
    auto& next = ButtonNamed("nextEpisode");
    TapOn(next);
    // Checked without settling first: the button has to be disabled within the handling of the tap
    // itself, before another tap can arrive.
    EXPECT_FALSE(next.IsInteractable());
    next.click(); // as a second tap would, before the window is gone
    Settle();
    const auto seen = Story();
    // Counted rather than merely found, because a second jump to the label would print the line
    // twice.
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [](const std::string& line) { return line.find("come up again") != std::string::npos; }),
              1);
}

TEST_F(EpisodeEndWindowTest, WithoutTicketsTheBuyTicketsWindowOpensOnTheStoryCanvasAndItsBackButtonClosesIt) {
    ReachTheEnd("School_E1");
    SetTickets(0);
    auto buyTickets = Template(QStringLiteral("BuyTicketsView"), R"(import QtQuick
import Matinee
Item { objectName: "buyTickets"; FakeBuyTicketsView {} }
)");
    auto loaded = std::make_shared<assets::Template>("BuyTicketsView", std::move(buyTickets));
    // Served before the tap, since the view is loaded under this name when the button finds no
    // ticket.
    assetProvider.served["BuyTicketsView"] = loaded;
    TapOn(ButtonNamed("buyNextEpisode"));
    Settle();
    auto* view = GetScene().FindObjectOfType<FakeBuyTicketsView>();
    ASSERT_NE(view, nullptr);
    // The story canvas is the expected parent, not the end window, which stays visible behind.
    EXPECT_EQ(view->Object()->parentItem(), storyView);
    EXPECT_THAT(shop.bought, IsEmpty());
    EXPECT_TRUE(windowObject->isVisible());
    // Fatal on failure, because calling an empty std::function on the next line would throw.
    ASSERT_TRUE(view->close);
    view->close();
    Settle(2);
    EXPECT_EQ(GetScene().FindObjectOfType<FakeBuyTicketsView>(), nullptr);
}

TEST_F(EpisodeEndWindowTest, ReplayRestartsTheEpisodeAndReportsIt) {
    ReachTheEnd("School_E1");
    TapOn(ButtonNamed("replayEpisode"));
    EXPECT_THAT(analytics.events, ElementsAre("EpisodeRestarted StoryId=StorySchool EpisodeId=School_E1"));
}

TEST_F(EpisodeEndWindowTest, TapsThatComeWithTheWindowLandOnNothingAndTakingTheRewardMovesNoButton) {
    // Skips the longer wait, so the taps below arrive while the window has only just appeared.
    ReachTheEnd("School_E1", false);
    const auto before = Soft();
    for (const char* button : {"replayEpisode", "takeReward", "doubleReward"}) {
        TapOn(ButtonNamed(button));
    }
    Settle(2);
    EXPECT_THAT(analytics.events, IsEmpty()) << "no replay";
    EXPECT_EQ(Soft(), before);
    EXPECT_EQ(storyAds.shown, 0);
    ASSERT_TRUE(Shown("rewardPanel"));

    Settle(60);
    // Both positions are taken while the reward panel is still there. If the panel's room closed
    // up once it is gone, the buttons would shift and the comparisons below would fail.
    const QPointF next = Where("buyNextEpisode");
    const QPointF replay = Where("replayEpisode");
    TapOn(ButtonNamed("takeReward"));
    Settle();
    EXPECT_EQ(Soft(), before + 10);
    EXPECT_FALSE(Shown("rewardPanel"));
    EXPECT_EQ(Where("buyNextEpisode"), next);
    EXPECT_EQ(Where("replayEpisode"), replay);
    SaveScreenshot(QStringLiteral("episode_end_taken"));
}

TEST_F(EpisodeEndWindowTest, EveryEpisodeWithItsRewardUntakenOffersItOnce) {
    ReachTheEnd("School_E1");
    const auto before = Soft();
    ASSERT_TRUE(Shown("rewardPanel"));
    TapOn(ButtonNamed("takeReward"));
    Settle();
    EXPECT_EQ(Soft(), before + 10);
    EXPECT_FALSE(Shown("rewardPanel"));

    // The next episodes played in the same run offer their own reward. A watched ad takes the panel away, the grant
    // being the ad manager's; an ad that did not play, or was closed early, leaves the reward on offer.
    struct Case {
        const char* episode;
        bool watched;
    };
    // The order matters: School_E2, whose ad is not watched, comes last so that its reward is
    // still on offer for the tap after the loop.
    for (const Case c : {Case{"School_E3", true}, Case{"School_E2", false}}) {
        SCOPED_TRACE(c.episode);
        Engine().UI().Get("EpisodeEndWindow").Hide();
        ReachTheEnd(c.episode);
        ASSERT_TRUE(Shown("rewardPanel"));
        storyAds.watched = c.watched;
        const int shown = storyAds.shown;
        TapOn(ButtonNamed("doubleReward"));
        EXPECT_EQ(storyAds.shown, shown + 1);
        EXPECT_EQ(Shown("rewardPanel"), !c.watched);
        // The balance still holds just the 10 from School_E1. The fake ad service grants nothing,
        // so a difference here would mean that the window had paid out by itself.
        EXPECT_EQ(Soft(), before + 10) << "granted by the ad manager alone";
        EXPECT_FALSE(server.Profile()->stories.At("StorySchool").episodes.At(c.episode).rewardTaken);
    }
    TapOn(ButtonNamed("takeReward"));
    Settle();
    // The 20 are 10 from School_E1 and 10 from School_E2. The doubled reward of School_E3 is not
    // part of them.
    EXPECT_EQ(Soft(), before + 20) << "the reward left on offer is still taken";
    EXPECT_FALSE(Shown("rewardPanel"));

    // An episode whose reward was taken does not offer it again.
    Engine().UI().Get("EpisodeEndWindow").Hide();
    ReachTheEnd("School_E1");
    EXPECT_FALSE(Shown("rewardPanel"));
}

TEST_F(EpisodeEndWindowTest, TheDoublingButtonWaitsGreyedForAnAdAndTakesTapsOnceOneIsReady) {
    // Set before the window is shown, so the button starts out in its waiting state.
    storyAds.ready = false;
    ReachTheEnd("School_E1");
    ASSERT_TRUE(Shown("rewardPanel"));
    // The reference is used across the changes below, so the same button has to be updated in
    // place and not replaced.
    scene::Button& doubling = ButtonNamed("doubleReward");
    EXPECT_FALSE(doubling.IsInteractable());
    EXPECT_EQ(doubling.Term(), "Shop/Ad_Loading");
    TapOn(doubling);
    EXPECT_EQ(storyAds.shown, 0) << "no ad to show";
    EXPECT_TRUE(ButtonNamed("takeReward").IsInteractable()) << "the reward itself waits for no ad";

    storyAds.SetReady(true);
    // No frames are run in between: the change of readiness has to reach the button within the
    // SetReady call.
    EXPECT_TRUE(doubling.IsInteractable());
    EXPECT_EQ(doubling.Term(), "Story/Episode_End_Double_Reward");
    // An ad closed early leaves the reward on offer; the button follows whether the next ad is there.
    storyAds.watched = false;
    TapOn(doubling);
    EXPECT_EQ(storyAds.shown, 1);
    // After the ad closed early, the button has to go on listening: it greys when the next ad is
    // not there and wakes when it is.
    storyAds.SetReady(false);
    EXPECT_FALSE(doubling.IsInteractable());
    storyAds.SetReady(true);
    EXPECT_TRUE(doubling.IsInteractable());
}

} // namespace
} // namespace story::testing

#include "EpisodeEndWindowTest.moc"
