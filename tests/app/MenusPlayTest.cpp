// The menus and the dressing room played as a player plays them: real taps, swipes and wheel turns on the real
// templates of the whole game.
#include "GameFixture.h"
#include "base/Container.h"
#include "base/DurableFile.h"
#include "core/session/IGameSessionService.h"
#include "menus/SceneObjects.h"
#include "menus/customization/SelectSkinButton.h"
#include "menus/customization/SkinTypeUIElement.h"
#include "menus/customization/SkinUIElement.h"
#include "menus/main_menu/NovelEpisodeView.h"
#include "monetization/shop/ShopView.h"
#include "monetization/tickets/BuyTicketsView.h"
#include "platform/scene/Button.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Dropdown.h"
#include "platform/scene/Label.h"
#include "platform/scene/PagedView.h"
#include "platform/scene/Picture.h"
#include "platform/scene/Window.h"
#include "rules/Messages.h"
#include "rules/server/IServer.h"
#include "story/actors/CharacterCustomizator.h"
#include "story/actors/CharacterData.h"
#include "story/actors/GenericController.h"

#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace app {
namespace {

using core::StateID;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;
using SkinState = menus::SelectSkinButton::State;

// Helpers come in layers: Tap and Drag send mouse events to the native window, TapUntil repeats a
// tap until a condition holds, and small lookups such as Named and Termed find the target afresh
// for each tap. Results are then read from two sides, the scene (Worn, Text, Tile) and the
// server's profile (Applied, Popcorn), so a test can tell what is merely on show from what has
// been saved.
class MenusPlayTest : public testing::GameFixture {
protected:
    /// One move of the player in the story, and the frames that follow it.
    void Move() {
        PlayOn();
        for (int frame = 0; frame < 12; ++frame) {
            Step();
        }
    }

    /// Frames as the program runs them, drawn between: the page's scrolling and the windows' entrances run on
    /// the drawn frames.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            // The condition never holds, so each call runs for its full limit of 5 before one
            // draw: Frames(20) is twenty such waits with twenty draws.
            RunUntil([] { return false; }, 5);
            Draw();
        }
    }

    // Visibility in Qt Quick takes in the parents, so an item of that name on a hidden screen is
    // passed over. Null means that none shows; callers that dereference the result at once rely on
    // the screen being up.
    template <typename T> T* Find(const QString& name) {
        for (T* found : GetCanvas().findChildren<T*>(name)) {
            if (found->isVisible()) {
                return found;
            }
        }
        return nullptr;
    }

    /// A real click at the centre of the item. Where the item lies near an edge of the window, under what may
    /// cover it there, the player first drags what lies in the middle of the window to bring it nearer.
    bool Tap(QQuickItem* item) {
        // A target that has not appeared yet is no failure here: TapUntil passes in whatever its
        // lookup returned, null included, and tries again later.
        if (item == nullptr || !item->isVisible()) {
            return false;
        }
        QWindow& native = window->Native();
        const QPoint middle(native.width() / 2, native.height() / 2);
        // A drag runs from one stroke on one side of the middle to one stroke on the other, half
        // the window in all: 800 high, it goes from y 600 to y 200 or back.
        const QPoint stroke(0, native.height() / 4);
        // Worked out anew at each call, because every drag may have moved the item in the window.
        const auto centre = [item] { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); };
        for (int drag = 0; drag < 20; ++drag) {
            const QPointF before = centre();
            // In a window 800 high the centre must lie between y 120 and y 600. Only the height is
            // looked at, so an item off to the side is not brought nearer.
            if (before.y() >= native.height() * 0.15 && before.y() <= native.height() * 0.75) {
                break;
            }
            const bool up = before.y() > native.height() * 0.75;
            // The content follows the finger: an item too low needs an upward drag, one too high a
            // downward drag. The hold before lifting keeps the item from gliding on past the band.
            Drag(up ? middle + stroke : middle - stroke, up ? middle - stroke : middle + stroke, true);
            Frames(20);
            if (centre() == before) {
                break; // nothing moves it
            }
        }
        const QPoint at = centre().toPoint();
        // An item that no drag could bring into the window gets no click, since a click outside it
        // would prove nothing.
        if (!QRect(QPoint(), native.size()).contains(at)) {
            return false;
        }
        QTest::mouseClick(&native, Qt::LeftButton, {}, at);
        Frames(3);
        // True says that the click was sent, not that the item took it; TapUntil therefore judges
        // by its condition.
        return true;
    }

    /// A finger moved from one point to the other; `thenHold` keeps it still before it lifts, so nothing flicks on.
    void Drag(QPoint from, QPoint to, bool thenHold = false) {
        QWindow* native = &window->Native();
        QTest::mousePress(native, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 10; ++i) {
            // Ten even moves, the last exactly on the end point: from x 350 to x 50 they land on
            // 320, 290 and so on down to 50. The Step after each lets the scene follow the finger
            // instead of seeing one jump.
            QTest::mouseMove(native, from + (to - from) * i / 10, 16);
            Step();
        }
        if (thenHold) {
            QTest::mouseMove(native, to, 300);
        }
        QTest::mouseRelease(native, Qt::LeftButton, {}, to, 16);
    }

    /// Taps the target until the condition holds, waiting a little after each tap: screens ignore taps while
    /// they come in.
    bool TapUntil(const std::function<QQuickItem*()>& target, const std::function<bool()>& condition) {
        // The condition is tested before each tap, so nothing is tapped when it holds already, and
        // no further tap lands on the screen that the last one opened. It gives up after 20 tries,
        // each with a wait of up to 1500.
        for (int tap = 0; tap < 20; ++tap) {
            if (condition()) {
                return true;
            }
            // The result is dropped on purpose: when there was nothing to tap, the wait below
            // gives the target time to appear.
            Tap(target());
            if (RunUntil(condition, 1500)) {
                return true;
            }
        }
        return condition();
    }
    // Any state other than RootMenu satisfies this, so call it while the menu is up; elsewhere it
    // returns true without a tap.
    bool TapUntilTheMenuGoes(const std::function<QQuickItem*()>& target) {
        return TapUntil(target, [this] { return machine->State() != StateID::RootMenu; });
    }
    // The lookup runs when the function is called, not here. The closure keeps the bare pointer,
    // so the name must outlive it, as a string literal does.
    std::function<QQuickItem*()> Named(const char* name) {
        return [this, name] { return Find<scene::Button>(QString::fromLatin1(name)); };
    }
    std::function<QQuickItem*()> Termed(const char* term) {
        // The return type is spelled out because the two returns, a Button pointer and nullptr,
        // would not deduce to one type.
        return [this, term]() -> QQuickItem* {
            for (auto* button : GetCanvas().findChildren<scene::Button*>()) {
                // Matching on the term and not on the shown text keeps the lookup independent of
                // the language. A button that does not take input yet counts as absent, so
                // TapUntil waits for it.
                if (button->Term() == QString::fromLatin1(term) && button->isVisible() && button->IsInteractable()) {
                    return button;
                }
            }
            return nullptr;
        };
    }

    // The state alone is not enough: the tests go on to read PrintedLine, so a first line must
    // have been printed too.
    bool InStoryAtALine() {
        return RunUntil([this] { return machine->State() == StateID::RootStory && !PrintedLine().empty(); });
    }

    // An empty result can mean either that no such label shows or that the label is blank.
    QString Text(const QString& name) {
        auto* label = Find<scene::Label>(name);
        return label != nullptr ? label->Text() : QString();
    }

    /// The text of the visible label with the term; empty when there is none.
    QString TextOfTerm(const char* term) {
        for (auto* label : GetCanvas().findChildren<scene::Label*>()) {
            if (label->Term() == QString::fromLatin1(term) && label->isVisible()) {
                return label->Text();
            }
        }
        return {};
    }

    // The card is matched by its episode, not by its place in the list. Whether the button shows
    // is not checked here; Tap does that.
    scene::Button* EpisodePlay(const std::string& episodeId) {
        for (auto* card : GetScene().FindObjectsOfType<menus::NovelEpisodeView>()) {
            if (card->EpisodeId() == episodeId) {
                return card->Object()->findChild<scene::Button*>(QStringLiteral("episodePlay"));
            }
        }
        return nullptr;
    }

    std::shared_ptr<core::IGameSessionService> Session() {
        return game->container->Resolve<core::IGameSessionService>();
    }
    std::shared_ptr<rules::IServer> Server() { return game->container->Resolve<rules::IServer>(); }
    // The balance comes from the server's profile and not from a label, so a counter on the screen
    // that lags behind does not matter. Currencies are keyed by number, hence the cast.
    std::int64_t Popcorn() {
        return Server()->Profile()->currencies.At(static_cast<std::int32_t>(rules::CurrencyId::Soft));
    }

    // The dressing room.

    menus::SkinUIElement* Tile(const std::string& skinId) {
        // Null while no visible tile carries that skin; Pick uses this to tell that the right tab
        // has opened.
        for (auto* tile : GetScene().FindObjectsOfType<menus::SkinUIElement>()) {
            if (tile->Config().id == skinId && tile->Object()->isVisible()) {
                return tile;
            }
        }
        return nullptr;
    }
    menus::SkinTypeUIElement* Tab(const std::string& typeId) {
        for (auto* tab : GetScene().FindObjectsOfType<menus::SkinTypeUIElement>()) {
            if (tab->Config().id == typeId && tab->Object()->isVisible()) {
                return tab;
            }
        }
        return nullptr;
    }
    // Doubles as the test of whether the dressing room is on show: null before it opens and after
    // it has gone. Check it before using the result.
    menus::SelectSkinButton* Action() {
        auto* action = GetScene().FindObjectOfType<menus::SelectSkinButton>();
        return action != nullptr && action->Object()->isVisible() ? action : nullptr;
    }
    /// How many tabs or tiles (by their component) show; one that shows without its picture is named in `missing`.
    template <typename Element>
    int Shown(const char* image, const std::string& kind, std::vector<std::string>& missing) {
        int shown = 0;
        for (auto* element : GetScene().FindObjectsOfType<Element>()) {
            if (!element->Object()->isVisible()) {
                continue;
            }
            ++shown;
            const auto* picture = element->property(image).template value<scene::Picture*>();
            // A picture still fading in, say at alpha 0.5, counts as missing just like one without
            // a source. The element is counted as shown either way.
            if (picture == nullptr || picture->Source().isEmpty() || picture->Color().alphaF() != 1) {
                missing.push_back("the picture of the " + kind + " " + element->Config().id);
            }
        }
        return shown;
    }
    /// What the dressing room on show still lacks: tabs, tiles, a picture of one of them, the action's words.
    std::vector<std::string> Missing() {
        std::vector<std::string> missing;
        const int tabs = Shown<menus::SkinTypeUIElement>("typeImage", "tab", missing);
        const int tiles = Shown<menus::SkinUIElement>("skinImage", "tile", missing);
        if (tabs == 0 || tiles == 0) {
            missing.emplace_back("the tabs or the tiles");
        }
        bool worded = false;
        for (const char* label : {"buttonWithoutImageText", "buttonWithImageText"}) {
            // Call this with the dressing room on show, since Action() is used here without a
            // check. Either label will do: one visible label with text is enough.
            const auto* text = Action()->property(label).value<scene::Label*>();
            worded = worded || (text != nullptr && text->isVisible() && !text->Text().isEmpty());
        }
        if (!worded) {
            missing.emplace_back("the words of the action");
        }
        return missing;
    }
    /// What the character on stage wears, by skin type.
    std::map<std::string, std::string> Worn(const QString& characterId) {
        // Reads the figure in the scene, so a skin that is only being previewed shows up here,
        // while Applied still gives the saved one.
        for (auto* controller : GetScene().FindObjectsOfType<story::GenericController>(true)) {
            auto* data = controller->property("currentData").value<story::CharacterData*>();
            if (data != nullptr && data->CharacterId() == characterId && controller->Customizator() != nullptr) {
                const auto& current = controller->Customizator()->Current();
                // Returned as a copy, so a caller may index it directly; a type she does not wear
                // then reads as an empty string. The same goes for a character who is not on
                // stage.
                return {current.begin(), current.end()};
            }
        }
        return {};
    }
    // Reads what the server's profile holds. An empty string stands for a character without
    // applied skins as well as for a type without one.
    std::string Applied(const std::string& characterId, const std::string& typeId) {
        const auto* applied = Server()->Profile()->appliedSkins.TryGet(characterId);
        const std::string* skin = applied != nullptr ? applied->skins.TryGet(typeId) : nullptr;
        return skin != nullptr ? *skin : std::string();
    }
    /// Picks the tab, then the tile: the action button then stands for that skin.
    void Pick(const std::string& typeId, const std::string& skinId) {
        // A failed ASSERT leaves only this method, not the test, so callers wrap Pick in
        // ASSERT_NO_FATAL_FAILURE to stop there. This wait also lets the next line use Tab without
        // a null check.
        ASSERT_TRUE(RunUntil([&] { return Tab(typeId) != nullptr; })) << typeId;
        ASSERT_TRUE(TapUntil([&] { return Tab(typeId)->Object(); }, [&] { return Tile(skinId) != nullptr; })) << skinId;
        // The preview on the character is the proof that the tap worked. If she wears the skin
        // already, the condition holds at once and the tile gets no tap.
        ASSERT_TRUE(TapUntil([&]() -> QQuickItem* { return Tile(skinId) ? Tile(skinId)->Object() : nullptr; },
                             [&] { return Worn("KQ")[typeId] == skinId; }))
            << "the character previews " << skinId;
    }
};

// Covers the way from the choice of a story to the menu: the story picked at the first start must
// be the active one, and after leaving it the carousel must stand on it.
TEST_F(MenusPlayTest, TheFirstRunsChoiceOpensThatStoryAndLeavingItOpensTheMenuOnIt) {
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    ASSERT_EQ(machine->State(), StateID::ChooseStory);
    // The state is reached before the start view has finished fading, so the test waits for the
    // fade before it taps.
    ASSERT_TRUE(RunUntil([this] { return !startView->IsFading(); }));
    ASSERT_TRUE(TapUntil(Named("story2"), [this] { return machine->State() != StateID::ChooseStory; }));
    ASSERT_TRUE(InStoryAtALine());
    EXPECT_EQ(Session()->ActiveStoryId(), "StoryMovie");
    for (int move = 0; move < 4; ++move) {
        Move();
    }
    ASSERT_TRUE(LeaveStory());
    EXPECT_EQ(Text(QStringLiteral("storyName")), terms->Text(QStringLiteral("Stories/StoryMovie/Name")));
    // Pages count from 0, so 1 is the second story.
    EXPECT_EQ(Find<scene::PagedView>(QStringLiteral("stories"))->CurrentIndex(), 1);
}

TEST_F(MenusPlayTest, ASwipeShowsTheNextStoryWithEveryCoverInPlaceAndPlayStartsIt) {
    ASSERT_TRUE(StartAtTheMenu());
    auto* stories = Find<scene::PagedView>(QStringLiteral("stories"));
    ASSERT_NE(stories, nullptr);
    ASSERT_EQ(stories->CurrentIndex(), 0);
    const auto covers = [&] {
        std::vector<QString> sources;
        for (QQuickItem* page : stories->Content()->childItems()) {
            auto* picture = menus::FindComponent<scene::Picture>(page);
            sources.push_back(picture != nullptr ? picture->Source().toString() : QString());
        }
        return sources;
    };
    const auto allCovers = [&] {
        // The list is kept in a local so that begin and end belong to the same vector. A page
        // without a picture yields an empty source and fails the check, as does any count of pages
        // other than 3.
        const auto sources = covers();
        return sources.size() == 3 &&
               std::none_of(sources.begin(), sources.end(), [](const QString& s) { return s.isEmpty(); });
    };
    const QPoint centre = CentreOf(*stories);
    for (int swipe = 0; swipe < 10 && stories->CurrentIndex() == 0; ++swipe) {
        // A leftward stroke of 300 pixels, without the hold, so the page view may flick on. The
        // loop stops as soon as the index changes, which keeps a second swipe from going past the
        // next story.
        Drag(centre + QPoint(150, 0), centre - QPoint(150, 0));
        RunUntil([&] { return stories->CurrentIndex() != 0; }, 500);
    }
    ASSERT_EQ(stories->CurrentIndex(), 1) << "the carousel snaps to the next story";
    EXPECT_EQ(Session()->ActiveStoryId(), "StoryMovie");
    EXPECT_TRUE(RunUntil(allCovers)) << "every page shows its cover";
    EXPECT_EQ(Text(QStringLiteral("storyName")), terms->Text(QStringLiteral("Stories/StoryMovie/Name")));

    ASSERT_TRUE(TapUntilTheMenuGoes(Named("playButton")));
    ASSERT_TRUE(InStoryAtALine());
    EXPECT_EQ(Session()->ActiveStoryId(), "StoryMovie") << "Play starts the story the carousel shows";
}

TEST_F(MenusPlayTest, AnEpisodeCardStartsAtOnceThenAsksFirstOnceTheStoryHasAPlaceToLose) {
    ASSERT_TRUE(StartAtTheMenu());
    ASSERT_EQ(Session()->ActiveStoryId(), "StorySchool");
    const auto card = [this]() -> QQuickItem* { return EpisodePlay("School_E1"); };
    ASSERT_TRUE(TapUntilTheMenuGoes(card));
    ASSERT_TRUE(InStoryAtALine()) << "nothing to lose: no question";
    // Kept to tell later a story that goes on (another line) from one that starts over (this same
    // line).
    const std::string firstLine = PrintedLine();
    for (int move = 0; move < 6; ++move) {
        Move();
    }
    ASSERT_TRUE(LeaveStory());
    ASSERT_FALSE(StoredProfile().storiesProgress.At("StorySchool").empty());

    // Declined: the alert closes and the menu stays; Play then goes on from the stored place.
    ASSERT_TRUE(TapUntil(card, [this] { return ShowsButton(QStringLiteral("UI/No")); }));
    EXPECT_EQ(machine->State(), StateID::RootMenu);
    ASSERT_TRUE(TapUntil(Termed("UI/No"), [this] { return !ShowsButton(QStringLiteral("UI/No")); }));
    // Gives a story started by mistake time to leave the menu; checked right after the tap, the
    // state could still be RootMenu.
    Frames(30);
    EXPECT_EQ(machine->State(), StateID::RootMenu) << "declining starts nothing";
    ASSERT_TRUE(TapUntilTheMenuGoes(Named("playButton")));
    ASSERT_TRUE(InStoryAtALine());
    EXPECT_NE(PrintedLine(), firstLine) << "the story goes on where it was left";
    EXPECT_EQ(Session()->ActiveEpisodeId(), "School_E1");
    for (int move = 0; move < 4; ++move) {
        Move();
    }
    ASSERT_TRUE(LeaveStory());

    // Confirmed: the episode starts over.
    ASSERT_TRUE(TapUntil(card, [this] { return ShowsButton(QStringLiteral("UI/Yes")); }));
    ASSERT_TRUE(TapUntil(Termed("UI/Yes"), [this] { return machine->State() != StateID::RootMenu; }));
    ASSERT_TRUE(InStoryAtALine());
    EXPECT_EQ(PrintedLine(), firstLine);
}

TEST_F(MenusPlayTest, TheShopOpensOverTheMenuAndClosesBackToIt) {
    ASSERT_TRUE(StartAtTheMenu());
    // The shop is recognised by its view, because the state stays RootMenu while it is open.
    const auto shopShown = [this] { return GetScene().FindObjectOfType<monetization::ShopView>() != nullptr; };
    ASSERT_TRUE(TapUntil(Named("shopButton"), shopShown));
    EXPECT_EQ(machine->State(), StateID::RootMenu);
    ASSERT_TRUE(TapUntil(Named("backButton"), [&] { return !shopShown(); })) << "the back button closes the shop";
    ASSERT_TRUE(TapUntilTheMenuGoes(Named("playButton"))) << "and the menu takes taps again";
    EXPECT_TRUE(InStoryAtALine());
}

TEST_F(MenusPlayTest, ALanguageChosenInTheSettingsLastsIntoTheNextRun) {
    ASSERT_TRUE(StartAtTheMenu());
    ASSERT_TRUE(TapUntil(Named("settingsButton"), [this] {
        return machine->State() == StateID::Settings && Find<scene::Dropdown>(QStringLiteral("languages")) != nullptr;
    }));
    auto* languages = Find<scene::Dropdown>(QStringLiteral("languages"));
    ASSERT_TRUE(languages->Options().contains(QStringLiteral("Español")));
    // The list opens over everything, outside the canvas; the player taps the language in it.
    const auto option = [this]() -> QQuickItem* {
        // Find searches the canvas only, so this walks every item from the window's root, with a
        // stack instead of recursion.
        std::vector<QQuickItem*> items{window->Native().contentItem()};
        while (!items.empty()) {
            QQuickItem* item = items.back();
            items.pop_back();
            // The text is read as a property by name, so the item's type need not be known; items
            // without one give an empty string. An item of no height could not be tapped.
            if (item->isVisible() && item->height() > 0 && item->property("text").toString() == "Español") {
                return item;
            }
            const auto children = item->childItems();
            items.insert(items.end(), children.begin(), children.end());
        }
        return nullptr;
    };
    ASSERT_TRUE(TapUntil([&] { return languages; }, [&] { return option() != nullptr; }));
    ASSERT_TRUE(TapUntil(option, [this] { return terms->CurrentLanguage().code == "es"; }));
    EXPECT_EQ(TextOfTerm("UI/Language"), QStringLiteral("Idioma")) << "the screen follows at once";
    ASSERT_TRUE(TapUntil(Named("backButton"), [this] { return ShowsButton(QStringLiteral("UI/Play")); }));
    Stop();

    Start();
    ASSERT_TRUE(RunToFirstScreen());
    ASSERT_EQ(machine->State(), StateID::RootMenu);
    EXPECT_EQ(terms->CurrentLanguage().code, "es");
    QString episodes;
    // The condition stores the text as it tests it, so the wait ends on the first text that is not
    // empty and the check below compares that very text.
    ASSERT_TRUE(RunUntil([&] { return !(episodes = TextOfTerm("UI/Episodes")).isEmpty(); }));
    EXPECT_EQ(episodes, QStringLiteral("Episodios")) << "the menu of the next run speaks the chosen language";
}

TEST_F(MenusPlayTest, TheDressingRoomOpensWholeThenPreviewsBuysAppliesAndConfirmsWhatTheHeroineThenWears) {
    ASSERT_TRUE(StartAtTheMenu());
    ASSERT_TRUE(EnterStory());
    // Frame by frame: the first frame that shows the dressing room shows all of it.
    for (int move = 0; move < 200 && Action() == nullptr; ++move) {
        PlayOn();
        // The same twelve frames as in Move, but with a look after each one, so that the loop
        // stops on the very frame that brings up the action button.
        for (int frame = 0; frame < 12 && Action() == nullptr; ++frame) {
            Step();
        }
    }
    ASSERT_NE(Action(), nullptr) << "the story opens the dressing room";
    // Checked at once and without a wait: waiting here would let pictures or words that arrive
    // late pass.
    EXPECT_THAT(Missing(), IsEmpty());
    // The sums below start from here: the gala outfit takes 60 and leaves 40, the glasses take 30
    // and leave 10, which is too little for the bob.
    ASSERT_EQ(Popcorn(), 100);
    ASSERT_TRUE(RunUntil([this] { return Worn("KQ")["Outfit"] == "KQ_Outfit_Casual"; })) << "she is in view";
    const auto buy = [this] { return ShowsButton(QStringLiteral("UI/Buy")); };
    const auto action = [this]() -> QQuickItem* { return Action() != nullptr ? Action()->Object() : nullptr; };

    // Bought: the confirmation, then the popcorn goes and she wears it.
    ASSERT_NO_FATAL_FAILURE(Pick("Outfit", "KQ_Outfit_Gala"));
    EXPECT_EQ(Applied("KQ", "Outfit"), "KQ_Outfit_Casual") << "a preview saves nothing";
    EXPECT_EQ(Action()->CurrentState(), SkinState::Buy);
    ASSERT_TRUE(TapUntil(action, buy));
    ASSERT_TRUE(TapUntil(Termed("UI/Buy"), [this] { return Applied("KQ", "Outfit") == "KQ_Outfit_Gala"; }));
    EXPECT_EQ(Popcorn(), 40);
    // The button may change after the profile does, so this waits instead of checking at once.
    EXPECT_TRUE(RunUntil([this] { return Action()->CurrentState() == SkinState::Selected; }));

    ASSERT_NO_FATAL_FAILURE(Pick("Accessory", "KQ_Accessory_Glasses"));
    ASSERT_TRUE(TapUntil(action, buy));
    ASSERT_TRUE(TapUntil(Termed("UI/Buy"), [this] { return Applied("KQ", "Accessory") == "KQ_Accessory_Glasses"; }));
    EXPECT_EQ(Popcorn(), 10);

    // Short of popcorn: the confirmation, then the window that sells it; nothing is bought.
    const auto buyWindow = [this] { return GetScene().FindObjectOfType<monetization::BuyTicketsView>() != nullptr; };
    ASSERT_NO_FATAL_FAILURE(Pick("Hair", "KQ_Hair_Bob"));
    ASSERT_TRUE(TapUntil(action, buy));
    ASSERT_TRUE(TapUntil(Termed("UI/Buy"), buyWindow)) << "the window that sells popcorn opens";
    EXPECT_EQ(Popcorn(), 10);
    // The bob is only previewed at this point, so the profile must still name the ponytail.
    EXPECT_EQ(Applied("KQ", "Hair"), "KQ_Hair_Ponytail");
    ASSERT_TRUE(TapUntil(Named("backButton"), [&] { return !buyWindow(); }));

    // Owned: applied at once.
    ASSERT_NO_FATAL_FAILURE(Pick("Hair", "KQ_Hair_Curls"));
    // Select, where the gala outfit showed Buy: one tap applies the skin and no confirmation comes
    // between.
    EXPECT_EQ(Action()->CurrentState(), SkinState::Select);
    ASSERT_TRUE(TapUntil(action, [this] { return Applied("KQ", "Hair") == "KQ_Hair_Curls"; }));

    // Done, confirmed: the story goes on, and she wears what was chosen.
    const auto confirming = [this] { return ShowsButton(QStringLiteral("UI/Customization_Confirm")); };
    ASSERT_TRUE(TapUntil(Termed("UI/Customization_Done"), confirming));
    ASSERT_TRUE(TapUntil(Termed("UI/Customization_Confirm"), [this] {
        return PrintedLine().find("more like it") != std::string::npos;
    })) << "the story goes on after the dressing room";
    EXPECT_EQ(Action(), nullptr) << "the dressing room has gone";
    // The match is exact: these three types and no others. The bob that was previewed but not
    // bought must have left no trace.
    EXPECT_THAT(Worn("KQ"), UnorderedElementsAre(Pair("Hair", "KQ_Hair_Curls"), Pair("Outfit", "KQ_Outfit_Gala"),
                                                 Pair("Accessory", "KQ_Accessory_Glasses")));
    // The stored profile is read from disk next, so a write still under way must end first, or the
    // older contents could be read.
    ASSERT_TRUE(RunUntil([] { return !base::DurableFile::IsWriting(); }));
    const auto stored = StoredProfile().appliedSkins.At("KQ").skins;
    EXPECT_EQ(stored.At("Outfit"), "KQ_Outfit_Gala");
    EXPECT_EQ(stored.At("Hair"), "KQ_Hair_Curls");
}

} // namespace
} // namespace app
