/*
 * Opens the main menu over a fake server and checks what it shows and which requests it passes on.
 * Each test prepares config, profile, terms or services first, because the menu is built from them
 * when it opens, then drives it by taps, drags, wheel events or direct calls. The fixture's
 * counters and lists record what the menu reported. Tests with a table of cases open a new menu
 * for each case and dispose of it at the end, while the server's data carries over, so every case
 * sets again what it depends on.
 */
#include "menus/main_menu/MainMenuView.h"

#include "MenuFixture.h"
#include "menus/SceneObjects.h"
#include "menus/main_menu/NovelEpisodeView.h"
#include "menus/main_menu/NovelPreviewImageView.h"
#include "menus/main_menu/TagsPanelView.h"
#include "platform/scene/Label.h"
#include "platform/scene/PagedView.h"
#include "platform/scene/Picture.h"

#include <QGuiApplication>
#include <QTest>
#include <QWheelEvent>
#include <gmock/gmock.h>

namespace menus::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class MainMenuViewTest : public MenuFixture {
protected:
    // A card that has not been set up yet is listed with an empty id, which the test of late
    // covers waits on.
    std::vector<std::string> CardIds() {
        std::vector<std::string> ids;
        for (auto* card : GetScene().FindObjectsOfType<NovelEpisodeView>()) {
            ids.push_back(card->EpisodeId());
        }
        return ids;
    }
    // Null when no card has that id; a card is looked up afresh because a story change replaces
    // the cards.
    NovelEpisodeView* Card(const std::string& episodeId) {
        for (auto* card : GetScene().FindObjectsOfType<NovelEpisodeView>()) {
            if (card->EpisodeId() == episodeId) {
                return card;
            }
        }
        return nullptr;
    }
    /// The pictures each carousel page shows, in page order.
    std::vector<QString> Covers() {
        std::vector<QString> covers;
        for (QQuickItem* page : Find<scene::PagedView>("stories")->Content()->childItems()) {
            auto* image = FindComponent<scene::Picture>(page);
            // A page without a picture still adds an empty string, so that positions in the list
            // match page numbers.
            covers.push_back(image != nullptr ? image->Source().toString() : QString());
        }
        return covers;
    }
    QString Text(const char* name) { return Find<scene::Label>(name)->Text(); }
    void Drag(QPoint from, QPoint to) {
        QWindow* native = &window->Native();
        QTest::mousePress(native, Qt::LeftButton, {}, from);
        // The drag is split into ten moves so that it is seen as a movement and not as a jump:
        // from y 300 to y 100 it goes 280, 260 and so on down to 100. Each move is handled before
        // the next is sent.
        for (int i = 1; i <= 10; ++i) {
            QTest::mouseMove(native, from + (to - from) * i / 10, 16);
            Run(1);
        }
        QTest::mouseRelease(native, Qt::LeftButton, {}, to, 16);
        // Leaves time for the movement that follows the release to come to rest before the caller
        // reads positions.
        Run(30);
    }
};

TEST_F(MainMenuViewTest, TheCarouselOrdersActiveStoriesByPriorityAndStartsOnTheShownStory) {
    struct Case {
        const char* shown;
        bool schoolActive;
        std::vector<std::string> order;
        int page;
        const char* name;
    };
    // With priorities 9, 5 and 5 the film story comes first, and the tie is expected to put
    // StorySchool before StoryMusic. The page is the shown story's place in that order, or 0 when
    // it is not offered.
    const std::vector<Case> cases = {
        {"StoryMusic", true, {"StoryMovie", "StorySchool", "StoryMusic"}, 2, "Encore"},
        {"StorySchool", true, {"StoryMovie", "StorySchool", "StoryMusic"}, 1, "Hall Pass"},
        // A story no longer offered still shows its information; the carousel opens on its first page.
        {"StorySchool", false, {"StoryMovie", "StoryMusic"}, 0, "Hall Pass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Set within the loop so that no case depends on what the one before left in the config.
        server->config->stories.At("StorySchool").priority = 5;
        server->config->stories.At("StoryMovie").priority = 9;
        server->config->stories.At("StoryMusic").priority = 5;
        server->config->stories.At("StorySchool").activity = c.schoolActive;
        MainMenuView* view = OpenMainMenu(c.shown);
        std::vector<std::string> order;
        for (const auto* story : view->Stories()) {
            order.push_back(story->storyId);
        }
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(Find<scene::PagedView>("stories")->CurrentIndex(), c.page);
        EXPECT_EQ(Text("storyName"), c.name);
        // The pictures get their sources over time, so the checks on them wait until no page is
        // without a cover.
        ASSERT_TRUE(RunUntil([&] {
            const auto covers = Covers();
            return std::none_of(covers.begin(), covers.end(), [](const QString& cover) { return cover.isEmpty(); });
        }));
        // The first frame waits only for the cover it shows; the others load off the main thread.
        std::vector<bool> asynchronous;
        for (QQuickItem* page : Find<scene::PagedView>("stories")->Content()->childItems()) {
            asynchronous.push_back(FindComponent<scene::Picture>(page)->Asynchronous());
        }
        std::vector<bool> expected(c.order.size(), true);
        // Just the opening page loads synchronously: with three stories and page 2 the expected
        // list is true, true, false.
        expected[static_cast<std::size_t>(c.page)] = false;
        EXPECT_EQ(asynchronous, expected);
        // The menu is taken down and given time to go, or the next case's lookups by name could
        // find the old widgets.
        unloader->Dispose();
        Run(2);
    }
}

TEST_F(MainMenuViewTest, TheProgressLineCountsOpenedEpisodesBeyondTheFirst) {
    struct Case {
        const char* label;
        int purchased; // -1: no record of the story
        const char* opened;
        double fraction;
    };
    // The first episode is not counted as opened, but it is part of the total: two purchased of
    // three read as "1" of "3", and the bar stands at 1/3.
    const std::vector<Case> cases = {
        {"two of three opened", 2, "1", 1.0 / 3},
        {"no record", -1, "0", 0},
        // A record made by a personality change holds no purchase; it must not read as -1.
        {"record without purchases", 0, "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Removed first in every case, so that the one with -1 really runs without a record and
        // the others start from an empty one.
        server->profile->stories.Remove("StorySchool");
        if (c.purchased >= 0) {
            protomodel::story::Story record;
            const char* ids[] = {"School_E1", "School_E2", "School_E3"};
            for (int i = 0; i < 3; ++i) {
                // Marks the first episodes as purchased: 2 gives true, true, false, and 0 gives a
                // record with three episodes of which none is purchased.
                record.episodes.Set(ids[i], protomodel::episode::Episode{.purchased = i < c.purchased});
            }
            server->profile->stories.Set("StorySchool", record);
        }
        OpenMainMenu("StorySchool");
        EXPECT_EQ(Text("storyProgress"), localization->Text("UI/Main_Menu_Episode_Progress", {c.opened, "3"}));
        EXPECT_DOUBLE_EQ(Find<ProgressFill>("storyProgressBar")->Fraction(), c.fraction);
        unloader->Dispose();
        Run(2);
    }
}

TEST_F(MainMenuViewTest, TheProgressLineReadsRightInEveryLanguageForNoneAndForOneEpisodeUnlocked) {
    const struct {
        const char* language;
        int purchased;
        const char* line;
    } cases[] = {{"en", 0, "3 episodes · 0 unlocked with tickets"},
                 {"en", 2, "3 episodes · 1 unlocked with tickets"},
                 {"es", 0, "3 episodios · desbloqueados con entradas: 0"},
                 {"es", 2, "3 episodios · desbloqueados con entradas: 1"}};
    // A count of 0 leaves the profile without a record for the story, and 2 purchases read as 1
    // unlocked, since the first episode does not count.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.purchased));
        // The language is chosen before the menu opens, so the line is built in it from the start.
        localization->SetLanguage(QString::fromLatin1(c.language));
        server->profile->stories.Remove("StorySchool");
        if (c.purchased > 0) {
            protomodel::story::Story record;
            for (const char* id : {"School_E1", "School_E2"}) {
                record.episodes.Set(id, protomodel::episode::Episode{.purchased = true});
            }
            server->profile->stories.Set("StorySchool", record);
        }
        OpenMainMenu("StorySchool");
        // The expected lines hold characters outside ASCII, so they are decoded as UTF-8.
        EXPECT_EQ(Text("storyProgress"), QString::fromUtf8(c.line));
        unloader->Dispose();
        Run(2);
    }
}

TEST_F(MainMenuViewTest, EpisodeCardsShowTheirProgressPieces) {
    struct Case {
        std::optional<float> progress;
        bool left;
        bool right;
        bool badge;
    };
    // The cases sit around the limits. Any progress from above 0 shows the left piece, and 1.0
    // adds the right one, as does 1.005, a little over the end. At 1.02 the card looks like one
    // with no progress and shows the badge, just as 0 and a missing entry do.
    const std::vector<Case> cases = {
        {0.4F, true, false, false},         {0.995F, true, false, false}, {1.0F, true, true, false},
        {1.005F, true, true, false},        {0.0F, false, false, true},   {1.02F, false, false, true},
        {std::nullopt, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress ? std::to_string(*c.progress) : "no entry");
        // A stored 0 and a missing entry are different states of the profile, so the entry is
        // removed rather than set to zero.
        if (c.progress) {
            server->profile->episodesProgress.Set("School_E1", *c.progress);
        } else {
            server->profile->episodesProgress.Remove("School_E1");
        }
        OpenMainMenu("StorySchool");
        NovelEpisodeView* card = Card("School_E1");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->LeftRoundedSprite()->isVisible(), c.left);
        EXPECT_EQ(card->RightRoundedSprite()->isVisible(), c.right);
        EXPECT_EQ(card->NewPanel()->isVisible(), c.badge);
        if (c.progress) {
            // The line keeps the stored value even where the pieces are hidden, so 1.02 is
            // expected back uncut.
            EXPECT_FLOAT_EQ(card->ProgressLine()->Fraction(), *c.progress);
        }
        unloader->Dispose();
        Run(2);
    }
}

TEST_F(MainMenuViewTest, OnlyAvailableEpisodesAnswerATap) {
    server->profile->availableEpisodes.At("StorySchool").episodes = {"School_E1", "School_E2"};
    OpenMainMenu("StorySchool");
    ASSERT_THAT(CardIds(), ElementsAre("School_E1", "School_E2", "School_E3"));
    for (const char* id : {"School_E1", "School_E2", "School_E3"}) {
        // The page goes back to the top first, so every card is approached from the same position.
        Find<QQuickItem>("page")->setProperty("contentY", 0);
        Run(2);
        QQuickItem* play = Card(id)->PlayButton();
        // Bring the card into view before tapping it.
        Find<QQuickItem>("page")->setProperty(
            "contentY",
            play->mapToItem(Find<QQuickItem>("page")->property("contentItem").value<QQuickItem*>(), QPointF()).y() -
                400);
        Run(2);
        Tap(*play);
        Run(2);
    }
    // All three cards were tapped, so the missing third id shows that the locked card swallowed
    // its tap.
    EXPECT_THAT(episodesClicked, ElementsAre("School_E1", "School_E2"));
    EXPECT_TRUE(Card("School_E3")->MaskItem()->isVisible()) << "a locked card is dimmed";
}

TEST_F(MainMenuViewTest, AStoryWithoutAvailableEpisodesKeepsItsCardsUntouchable) {
    server->profile->availableEpisodes.Remove("StoryMusic");
    OpenMainMenu("StoryMusic");
    for (auto* card : GetScene().FindObjectsOfType<NovelEpisodeView>()) {
        // Clicking the button directly goes round the hit test, so this shows that the card itself
        // passes nothing on, not merely that something covers it.
        card->PlayButton()->click();
    }
    EXPECT_TRUE(episodesClicked.empty());
    auto* play = Find<scene::Button>("playButton");
    ASSERT_NE(play, nullptr);
    Tap(*play);
    EXPECT_EQ(plays, 1) << "the play button still starts the story";
}

TEST_F(MainMenuViewTest, SwipingTheCarouselShowsTheNextStoryAndTellsTheState) {
    OpenMainMenu("StorySchool");
    auto* stories = Find<scene::PagedView>("stories");
    const QPoint centre = CentreOf(*stories);
    // A drag of 300 to the left moves one page on. With the fixture's own config the order is
    // StorySchool, StoryMovie, StoryMusic, so page 1 is StoryMovie.
    Drag(centre + QPoint(150, 0), centre - QPoint(150, 0));
    EXPECT_EQ(stories->CurrentIndex(), 1);
    EXPECT_THAT(storiesChanged, ElementsAre("StoryMovie"));
    EXPECT_EQ(Text("storyName"), "Final Cut");
    EXPECT_THAT(CardIds(), ElementsAre("Movie_E1", "Movie_E2"));

    Drag(centre - QPoint(150, 0), centre + QPoint(150, 0));
    EXPECT_EQ(stories->CurrentIndex(), 0);
    // The list is not cleared between the swipes, so it holds both changes, each reported once.
    EXPECT_THAT(storiesChanged, ElementsAre("StoryMovie", "StorySchool"));
}

TEST_F(MainMenuViewTest, CoversStillLoadingSurviveAStoryChangeWhileTheOldStorysPicturesNeverLand) {
    MainMenuView* view = OpenMainMenu("StorySchool", false);
    // The story changes before the pictures of the first one have arrived, so their late results
    // must neither fill the new cards nor take a cover from a page.
    view->OnStoryChanged(2);
    // Waits for both parts, a cover on every page and an id on every card, since either may be
    // finished first.
    ASSERT_TRUE(RunUntil([&] {
        const auto covers = Covers();
        const auto cards = CardIds();
        return std::all_of(covers.begin(), covers.end(), [](const QString& c) { return !c.isEmpty(); }) &&
               std::none_of(cards.begin(), cards.end(), [](const std::string& id) { return id.empty(); });
    })) << "every page keeps its cover";
    EXPECT_THAT(Covers(),
                ElementsAre("image://sprites/StorySchool_FullPreview", "image://sprites/StoryMovie_FullPreview",
                            "image://sprites/StoryMusic_FullPreview"));
    EXPECT_THAT(CardIds(), ElementsAre("Music_E1", "Music_E2"))
        << "the cards of the story shown before were never set up";
    EXPECT_EQ(Text("storyName"), "Encore");
}

TEST_F(MainMenuViewTest, AnIndexBeyondTheStoriesChangesNothing) {
    MainMenuView* view = OpenMainMenu("StorySchool");
    // The three stories have the indexes 0 to 2, so 3 is the first one out of range.
    view->OnStoryChanged(3);
    Run(2);
    EXPECT_TRUE(storiesChanged.empty());
    EXPECT_EQ(Text("storyName"), "Hall Pass");
}

TEST_F(MainMenuViewTest, TheGalleryTakesTheNonBlankPicturesOfItsTermInOrder) {
    // Split at the commas this gives four pieces, of which one is a single space and the last is
    // empty. Both are dropped, the space before the first name is trimmed, and the two pictures
    // stay in the written order, not sorted.
    terms->overrides["StoryGallery/StorySchool"] = " School_Gallery_3, ,School_Gallery_1,";
    OpenMainMenu("StorySchool");
    std::vector<QString> pictures;
    for (QQuickItem* shot : Find<scene::PagedView>("gallery")->Content()->childItems()) {
        EXPECT_EQ(shot->objectName(), "Screenshot");
        pictures.push_back(FindComponent<scene::Picture>(shot)->Source().toString());
    }
    EXPECT_THAT(pictures, ElementsAre("image://sprites/School_Gallery_3", "image://sprites/School_Gallery_1"));
}

TEST_F(MainMenuViewTest, AMissingTermGalleryOrShopItemHidesOnlyItsWidget) {
    // An override of nullopt makes the translator answer as if the game had no such term, which is
    // not the same as an empty text.
    terms->overrides["StoryGallery/StorySchool"] = std::nullopt;
    terms->overrides["UI/Main_Menu_Episode_Progress"] = std::nullopt;
    server->config->shopItems.Remove("part_ticket");
    server->config->shopItems.Remove("soft_xs_2");
    OpenMainMenu("StorySchool");
    EXPECT_FALSE(Find<scene::PagedView>("gallery") != nullptr) << "the gallery is hidden";
    EXPECT_EQ(Find<scene::Label>("storyProgress"), nullptr) << "so is the progress line";
    EXPECT_EQ(Find<scene::Label>("freeTicketProgress"), nullptr) << "and the free-ticket widget";
    EXPECT_EQ(Text("storyName"), "Hall Pass");
    // The cards, the story's name and the play button depend on none of what was removed, so they
    // must come through unchanged.
    EXPECT_THAT(CardIds(), ElementsAre("School_E1", "School_E2", "School_E3"));
    Tap(*Find<scene::Button>("playButton"));
    EXPECT_EQ(plays, 1);
}

TEST_F(MainMenuViewTest, WithoutTheShopOrTheAdsTheRewardTilesStayHiddenAndTheRestWorks) {
    // Both services are taken away before the menu opens, since it is built with whatever the
    // fixture holds at that moment.
    shop = nullptr;
    ads = nullptr;
    OpenMainMenu("StorySchool");
    EXPECT_EQ(GetScene().FindByName("adTile"), nullptr);
    EXPECT_EQ(Find<scene::Label>("freeTicketProgress"), nullptr);
    EXPECT_THAT(CardIds(), ElementsAre("School_E1", "School_E2", "School_E3"));
    Tap(*Find<scene::Button>("playButton"));
    EXPECT_EQ(plays, 1);
}

TEST_F(MainMenuViewTest, TheTicketPanelShowsOnceTheTimerRunsWithinTenSeconds) {
    struct Case {
        const char* label;
        bool enabledAtOnce;
        std::optional<double> enabledAfter;
        bool shown;
    };
    // The cases cover a timer that is ready from the start, one that becomes ready within the ten
    // seconds, and one that does not become ready.
    const std::vector<Case> cases = {
        {"enabled at once", true, std::nullopt, true},
        {"enabled after 4 s", false, 4.0, true},
        {"never enabled", false, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        dailyRewards->enabled = c.enabledAtOnce;
        FakeDailyRewardsView* panel = nullptr;
        // The callback swaps in a panel that counts its set-ups. Its parent is the view's object,
        // so it goes away with the menu. It is passed as a plain Component pointer, the type named
        // in the variant.
        OpenMainMenu("StorySchool", true, [&](MainMenuView& view) {
            panel = new FakeDailyRewardsView(view.Object());
            view.setProperty("dailyRewardsView", QVariant::fromValue<scene::Component*>(panel));
        });
        if (c.enabledAfter) {
            Step(*c.enabledAfter);
            dailyRewards->enabled = true;
            // A short step after switching the timer on gives the menu a chance to notice it
            // before the long steps below.
            Step(0.1);
        }
        // Two steps of 6 s make 12 s, which is past the limit, so in the last case the menu has
        // stopped waiting. In the others the extra time shows that the panel is set up once and
        // not again.
        Step(6.0);
        Step(6.0);
        Run(2);
        EXPECT_EQ(panel->inits, c.shown ? 1 : 0);
        EXPECT_EQ(GetScene().FindByName("ticketTimer") != nullptr, c.shown);
        unloader->Dispose();
        Run(2);
    }
}

TEST_F(MainMenuViewTest, TheBarOpensTheShopAndTheSettingsWhileStoriesDoNothing) {
    OpenMainMenu("StorySchool");
    Tap(*Find<scene::Button>("shopButton"));
    Tap(*Find<scene::Button>("settingsButton"));
    Tap(*Find<scene::Button>("storiesButton"));
    // The counters are compared after all three taps, so they also show that no tap set off the
    // action of another button.
    EXPECT_EQ(shops, 1);
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(plays, 0);
}

TEST_F(MainMenuViewTest, ThePageScrollsByWheelAndDragWhileSidewaysDragsMoveTheCastStrip) {
    OpenMainMenu("StorySchool");
    auto* page = Find<QQuickItem>("page");
    auto* cast = Find<QQuickItem>("castStrip");
    const QPoint middle(270, 600);

    for (int notch = 0; notch < 3; ++notch) {
        // Qt counts the wheel in eighths of a degree, so 120 is one notch of 15 degrees; the minus
        // sign means towards the user, which scrolls the page down.
        QWheelEvent wheel(middle, window->Native().mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(&window->Native(), &wheel);
        Run(10);
    }
    const qreal afterWheel = page->property("contentY").toReal();
    EXPECT_GT(afterWheel, 30) << "the wheel scrolls the page";

    // The drag is 200 long but only more than 100 is asked for, because part of it may be used up
    // before it counts as a drag.
    Drag(QPoint(270, 300), QPoint(270, 100));
    const qreal afterCoverDrag = page->property("contentY").toReal();
    EXPECT_GT(afterCoverDrag, afterWheel + 100) << "an upward drag over the carousel scrolls the page";
    EXPECT_EQ(Find<scene::PagedView>("stories")->CurrentIndex(), 0);

    const qreal castY = cast->mapToItem(page->property("contentItem").value<QQuickItem*>(), QPointF()).y();
    // Aims to put the strip 300 below the top of the page, but not beyond the furthest scroll
    // position. With the strip at 1500, a content height of 2000 and a page height of 960, the
    // wish is 1200 and the limit 1040, so 1040 is used.
    page->setProperty("contentY", std::min(castY - 300, page->property("contentHeight").toReal() - page->height()));
    Run(4);
    const qreal pageBefore = page->property("contentY").toReal();
    // Taken after the scrolling, since the strip's place in the window has just changed.
    const QPoint onCast = CentreOf(*cast);
    Drag(onCast + QPoint(120, 0), onCast - QPoint(120, 0));
    EXPECT_GT(cast->property("contentX").toReal(), 100) << "a sideways drag moves the cast strip";
    EXPECT_NEAR(page->property("contentY").toReal(), pageBefore, 1) << "and leaves the page where it was";
}

TEST_F(MainMenuViewTest, TheTagRowHoldsTheStorysGenresThenItsTimeThenItsAge) {
    server->config->stories.At("StoryMovie").genres = {"Genres/Drama", "Genres/Romance"};
    MainMenuView* view = OpenMainMenu("StorySchool");
    // Index 1 is StoryMovie, whose genres were replaced above, so the row must be rebuilt for the
    // new story and not keep the tags of the first.
    view->OnStoryChanged(1);
    Run(10);
    auto* row = FindComponent<TagsPanelView>(view->Object());
    ASSERT_NE(row, nullptr);
    std::vector<QString> shown;
    for (const auto& tag : row->Tags()) {
        // The row's list may hold a tag that has since been destroyed, so each one is checked
        // before its label is looked up.
        ASSERT_TRUE(tag);
        auto* label = FindComponent<scene::Label>(tag);
        shown.push_back(label->Text());
        if (label->objectName() != "timeTag") {
            auto* background = tag->childItems().front();
            // The background follows its text with 64 to spare in all: a label 50 wide needs a
            // background of 114. The time tag is left out because this rule is not checked for it.
            EXPECT_DOUBLE_EQ(background->width(), label->width() + 64) << label->Text().toStdString();
        }
    }
    // The exact list fixes the order of the groups and also shows that no tag of the earlier story
    // is left over.
    EXPECT_THAT(shown, ElementsAre("Drama", "Romance", "25 min", "16+"));
}

} // namespace
} // namespace menus::testing
