#include "ErrorWatch.h"
#include "GameFixture.h"
#include "Pointer.h"
#include "Screen.h"
#include "base/DurableFile.h"
#include "base/Listener.h"
#include "base/MainLoop.h"
#include "platform/scene/Component.h"
#include "platform/scene/Window.h"
#include "platform/script/Engine.h"
#include "story/IScriptEngineHost.h"
#include "story/answers/HiddenAnswerButton.h"
#include "story/answers/PaidAnswerButton.h"
#include "story/answers/TimeLimitedPanel.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace app {
namespace {

using core::StateID;
using ::testing::IsSupersetOf;

constexpr double frameSeconds = 0.1;
/// Long enough for a line to appear, a character to walk on or a window to come in.
constexpr int settleFrames = 40;
/// Stands for a line that has not fully appeared yet.
constexpr std::string_view revealing = "(still appearing)";

using testing::buyNext;
using testing::hard;
using testing::soft;
using testing::takeReward;

const QString school = QStringLiteral("StorySchool");
const QString replay = QStringLiteral("Story/Episode_End_Replay");

/// The answers a player of these tests takes where they are offered; elsewhere the first one. They make the
/// heroine brave enough for the locked answer of the first episode.
const std::vector<QString> boldAnswers = {
    QStringLiteral("Spotlight"), QStringLiteral("Are you the one"),       QStringLiteral("Push her"),
    QStringLiteral("Climb up"),  QStringLiteral("Follow the footprints"),
};

/// What the player sees of the game at one moment, read from the window and the story's stage.
struct Picture {
    std::vector<QString> views;
    /// The speaker and the line on the printer that shows one, once it has fully appeared.
    std::string line;
    /// The name and texts of every button that a tap reaches.
    std::vector<QString> buttons;
    /// The actors and backgrounds on stage, with their looks and places, as the stage was told to show them.
    std::vector<std::string> stage;

    friend bool operator==(const Picture&, const Picture&) = default;
    friend void PrintTo(const Picture& picture, std::ostream* out) {
        *out << "views:";
        for (const QString& view : picture.views) {
            *out << " " << view.toStdString();
        }
        *out << "\nline: " << picture.line << "\nbuttons:";
        for (const QString& button : picture.buttons) {
            *out << "\n  " << button.toStdString();
        }
        *out << "\nstage:";
        for (const std::string& actor : picture.stage) {
            *out << "\n  " << actor;
        }
    }
};

/// Which kind of answer a button on screen offers.
std::string KindOfAnswer(const QQuickItem* item) {
    std::string kind = "plain";
    for (; item != nullptr; item = item->parentItem()) {
        for (QObject* child : item->children()) {
            if (qobject_cast<story::PaidAnswerButton*>(child) != nullptr) {
                kind = "paid";
            } else if (qobject_cast<story::HiddenAnswerButton*>(child) != nullptr) {
                kind = "hidden";
            } else if (qobject_cast<story::TimeLimitedPanel*>(child) != nullptr) {
                return kind == "plain" ? "timed" : kind;
            }
        }
    }
    return kind;
}

std::string LowerFirst(std::string name) {
    if (!name.empty()) {
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    }
    return name;
}

/// Plays the real game by taps on what its window shows, on a clock stepped a tenth of a second a frame.
class EpisodePlayTest : public testing::GameFixture {
protected:
    void SetUp() override {
        Start();
        ASSERT_TRUE(RunToFirstScreen());
        pointer = std::make_unique<e2e::Pointer>(window->Native(), [this] { Frame(); });
    }

    void Frame() {
        QCoreApplication::processEvents();
        base::MainLoop::Main().Drain();
        Step(frameSeconds);
        HearCommands();
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Frame();
        }
    }

    script::Engine* Engine() { return game->container->Resolve<story::IScriptEngineHost>()->Engine(); }

    /// Every command line that the story's player runs, whichever engine runs it.
    void HearCommands() {
        script::Engine* engine = Engine();
        if (engine == nullptr) {
            return;
        }
        auto& executed = engine->MainPlayer().CommandExecuted;
        executed.Disconnect(heard);
        executed.Connect(heard, [this](const script::Script&, const script::Item& item) {
            if (item.kind == script::Item::Kind::Command) {
                commandsRun.insert(LowerFirst(item.command));
            }
        });
    }

    e2e::Screen Look() {
        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window->Native(), &draw);
        return e2e::Screen::Read(window->Native());
    }

    Picture Sees(const e2e::Screen& screen) {
        Picture picture;
        for (const QString& view : screen.Views()) {
            // A toast goes by itself and is not part of where the story stands.
            if (view != QLatin1String("notification")) {
                picture.views.push_back(view);
            }
        }
        for (const e2e::Target& target : screen.Of(e2e::TargetKind::Button)) {
            picture.buttons.push_back(target.name + QStringLiteral(": ") + target.text);
        }
        script::Engine* engine = Engine();
        if (engine == nullptr) {
            return picture;
        }
        for (const char* name : {"Dialogue", "Narrator", "HelpWindow"}) {
            const script::TextPrinter* printer = engine->Printers().Find(name);
            if (printer != nullptr && printer->IsVisible() && !printer->Text().text.empty()) {
                picture.line = std::string(name) + " " + printer->Text().author + ": " +
                               (printer->IsRevealing() ? std::string(revealing) : printer->Text().text);
            }
        }
        for (const script::ActorManager* actors : {&engine->Backgrounds(), &engine->Characters()}) {
            for (const std::string& id : actors->Ids()) {
                const script::ActorState* state = actors->Find(id);
                if (state != nullptr && state->visible) {
                    picture.stage.push_back(id + "." + state->appearance + " at " +
                                            std::to_string(std::lround(state->position.x)) + "," +
                                            std::to_string(std::lround(state->position.y)));
                }
            }
        }
        std::sort(picture.stage.begin(), picture.stage.end());
        return picture;
    }

    /// Steps until what shows stays the same between two looks and nothing is being written, or `until` holds.
    e2e::Screen Settle(const std::function<bool(const e2e::Screen&)>& until = {}) {
        std::optional<Picture> last;
        e2e::Screen screen = Look();
        for (int frame = 0; frame < settleFrames; frame += 2) {
            Frames(2);
            screen = Look();
            Picture now = Sees(screen);
            if (last && now == *last && !base::DurableFile::IsWriting()) {
                break;
            }
            // A player taps through a line that is still appearing.
            if ((until && until(screen)) || now.line.ends_with(revealing)) {
                break;
            }
            last = std::move(now);
        }
        return screen;
    }

    /// Settles, then steps on while the window that has just come up takes no tap on the button yet.
    e2e::Screen SettleFor(const QString& button) {
        e2e::Screen screen = Settle();
        for (int frame = 0; frame < settleFrames && screen.Button(button) == nullptr; frame += 2) {
            Frames(2);
            screen = Look();
        }
        return screen;
    }

    bool Tap(const e2e::Screen& screen, const QString& button) {
        const e2e::Target* target = screen.Button(button);
        if (target == nullptr) {
            return false;
        }
        pointer->Tap(target->centre);
        return true;
    }

    /// One move of the player on the screen shown: an answer, a tap on the stage, a confirmation.
    void Move(const e2e::Screen& screen) {
        const QString& kind = screen.Kind();
        if (kind == QLatin1String("story")) {
            PlayLine(screen);
        } else if (kind == QLatin1String("story-choice")) {
            Tap(screen, QStringLiteral("Stories/%1/Name").arg(school));
        } else if (kind == QLatin1String("main-menu")) {
            Tap(screen, QStringLiteral("UI/Play"));
        } else if (kind == QLatin1String("name-input")) {
            Tap(screen, QStringLiteral("Story/Name_Input_Confirm"));
        } else if (kind == QLatin1String("dressing-room")) {
            Tap(screen, QStringLiteral("UI/Customization_Done"));
        } else if (kind == QLatin1String("dressing-room-confirmation")) {
            Tap(screen, QStringLiteral("UI/Customization_Confirm"));
        } else if (kind == QLatin1String("store-sheet")) {
            Tap(screen, QStringLiteral("Sandbox/Store_Buy"));
        } else if (kind == QLatin1String("purchase-confirmation")) {
            Tap(screen, QStringLiteral("UI/Buy"));
        } else {
            Frame();
        }
    }

    void PlayLine(const e2e::Screen& screen) {
        std::vector<e2e::Target> answers;
        for (const e2e::Target& target : screen.Of(e2e::TargetKind::Button)) {
            if (target.Within(QStringLiteral("answers"))) {
                answers.push_back(target);
            }
        }
        if (!answers.empty()) {
            const e2e::Target* chosen = &answers.front();
            for (const e2e::Target& answer : answers) {
                for (const QString& wanted : boldAnswers) {
                    if (answer.text.contains(wanted)) {
                        chosen = &answer;
                    }
                }
            }
            answersTaken.insert(KindOfAnswer(chosen->item));
            pointer->Tap(chosen->centre);
            return;
        }
        // A tap that no button takes moves the story on: the stage's own area, the largest one.
        const auto areas = screen.Of(e2e::TargetKind::Area);
        const auto stage = std::max_element(areas.begin(), areas.end(), [](const auto& a, const auto& b) {
            return a.size.width() * a.size.height() < b.size.width() * b.size.height();
        });
        if (stage == areas.end()) {
            Frame();
        } else {
            pointer->Tap(stage->centre);
        }
    }

    /// Plays on until the screen satisfies `until`; false when it never does within a story's length of moves.
    bool PlayTo(const std::function<bool(const e2e::Screen&)>& until) {
        for (int move = 0; move < 2000; ++move) {
            const e2e::Screen screen = Settle(until);
            if (until(screen)) {
                return true;
            }
            Move(screen);
        }
        return false;
    }

    static std::function<bool(const e2e::Screen&)> Showing(QString kind) {
        return [kind](const e2e::Screen& screen) { return screen.Kind() == kind; };
    }

    /// The line that the story's printer shows contains the text.
    std::function<bool(const e2e::Screen&)> Saying(const char* text) {
        return [this, text](const e2e::Screen& screen) {
            return screen.Kind() == QLatin1String("story") && Sees(screen).line.find(text) != std::string::npos;
        };
    }

    /// Answers are offered, in the timed panel or not.
    static std::function<bool(const e2e::Screen&)> Offering(bool timed) {
        return [timed](const e2e::Screen& screen) {
            for (const e2e::Target& target : screen.Of(e2e::TargetKind::Button)) {
                if (target.Within(QStringLiteral("answers"))) {
                    return (KindOfAnswer(target.item) == "timed") == timed;
                }
            }
            return false;
        };
    }

    /// Everything the profile counts: balances, decisions, reputation, personalities, progress, hints.
    protomodel::player::Profile Counted() {
        auto profile = StoredProfile();
        profile.dailyRewardInfo.reset();
        return profile;
    }

    /// What a replay takes back before the episode is played again: its decisions and the heroine's personalities.
    /// What the cast thinks of her stays, and grows with each play.
    static std::string ChoicesCounted(const protomodel::player::Profile& profile) {
        protomodel::player::Profile choices;
        choices.keyDecisions = profile.keyDecisions;
        choices.stories = profile.stories;
        return choices.ToJson();
    }

    std::int64_t Tickets() { return StoredProfile().currencies.At(hard); }
    std::int64_t Popcorn() { return StoredProfile().currencies.At(soft); }

    /// The story's back button, until the menu shows and the story's saves are on disk.
    bool Leave() {
        if (!Tap(Settle(), QStringLiteral("returnBack"))) {
            ADD_FAILURE() << "the back button is out of reach";
            return false;
        }
        for (int look = 0; look < 20; ++look) {
            if (Settle().Kind() == QLatin1String("main-menu") && machine->State() == StateID::RootMenu &&
                !base::DurableFile::IsWriting()) {
                return true;
            }
        }
        ADD_FAILURE() << "the menu did not come back";
        return false;
    }

    /// Back to the menu and in again by Play: the player must see what she left, and nothing counted again.
    void LeaveAndComeBack(const char* where) {
        SCOPED_TRACE(where);
        const e2e::Screen before = Settle();
        const Picture left = Sees(before);
        ASSERT_FALSE(left.stage.empty()) << "nothing on stage to compare";
        const std::string counted = Counted().ToJson();
        ASSERT_TRUE(Leave());
        EXPECT_EQ(Counted().ToJson(), counted) << "leaving changed the profile";
        ASSERT_TRUE(PlayTo([](const e2e::Screen& screen) { return screen.Shows(QStringLiteral("story")); }));
        e2e::Screen after = PlayTo(Showing(before.Kind())) ? Settle() : Look();
        // A window that has just come up takes taps only a moment later.
        for (int frame = 0; frame < settleFrames && !(Sees(after) == left); frame += 2) {
            Frames(2);
            after = Look();
        }
        EXPECT_EQ(Sees(after), left);
        EXPECT_EQ(Counted().ToJson(), counted) << "coming back counted something again";
    }

    std::unique_ptr<e2e::Pointer> pointer;
    e2e::ErrorWatch errors;
    base::Listener heard;
    std::set<std::string> commandsRun;
    std::set<std::string> answersTaken;
};

TEST_F(EpisodePlayTest, TheWholeStoryPlaysByTapsThroughEveryCommandAndKindOfAnswerAndATicketForEachEpisode) {
    ASSERT_EQ(Tickets(), 1);
    ASSERT_TRUE(PlayTo(Showing(QStringLiteral("episode-end")))) << "the first episode did not end";
    const auto popcornAtFirstEnd = Popcorn();
    e2e::Screen end = SettleFor(takeReward);
    ASSERT_TRUE(Tap(end, takeReward));
    end = Settle();
    EXPECT_GT(Popcorn(), popcornAtFirstEnd) << "the episode's reward was not granted";
    EXPECT_EQ(end.Button(takeReward), nullptr);

    // The one ticket of a new player opens the second episode, which goes on in the same story.
    ASSERT_TRUE(Tap(end, buyNext));
    ASSERT_TRUE(PlayTo(Saying("Day two at Larkspur High"))) << "the second episode did not start";
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(machine->State(), StateID::RootStory);

    // Without a ticket the end window sends the player to the ticket store, and back to buy the episode.
    ASSERT_TRUE(PlayTo(Showing(QStringLiteral("episode-end")))) << "the second episode did not end";
    end = SettleFor(takeReward);
    Tap(end, takeReward);
    ASSERT_TRUE(Tap(Settle(), buyNext));
    ASSERT_TRUE(PlayTo(Showing(QStringLiteral("buy-tickets")))) << "no ticket store without tickets";
    e2e::Screen store = Settle();
    const auto buttons = store.Of(e2e::TargetKind::Button);
    const auto price = std::find_if(buttons.begin(), buttons.end(), [](const e2e::Target& target) {
        return target.text.contains(QRegularExpression(QStringLiteral("[0-9][.,][0-9]")));
    });
    ASSERT_NE(price, buttons.end()) << "the ticket store offers nothing to buy";
    pointer->Tap(price->centre);
    ASSERT_TRUE(PlayTo([this](const e2e::Screen& screen) {
        return screen.Kind() == QLatin1String("buy-tickets") && Tickets() > 0;
    })) << "the bought tickets did not come";
    const auto bought = Tickets();
    store = Settle();
    const auto close = std::find_if(store.Targets().begin(), store.Targets().end(), [](const e2e::Target& target) {
        return target.kind == e2e::TargetKind::Button && target.text == QStringLiteral("\u00d7");
    });
    ASSERT_NE(close, store.Targets().end()) << "the ticket store has no way back";
    pointer->Tap(close->centre);
    ASSERT_TRUE(Tap(Settle(), buyNext));
    ASSERT_TRUE(PlayTo(Showing(QStringLiteral("story"))));
    EXPECT_EQ(Tickets(), bought - 1);

    ASSERT_TRUE(PlayTo(Showing(QStringLiteral("episode-end")))) << "the last episode did not end";
    end = SettleFor(QStringLiteral("Story/Episode_End_Open_Store"));
    EXPECT_NE(end.Button(QStringLiteral("Story/Episode_End_Open_Store")), nullptr);
    EXPECT_EQ(end.Button(buyNext), nullptr);
    EXPECT_TRUE(StoredProfile().storyCompletionStatus.At(school.toStdString()));

    const std::set<std::string> everyCommand = {"changePersonality",
                                                "changeReputation",
                                                "changeSkin",
                                                "checkDecision",
                                                "getPersonality",
                                                "getReputation",
                                                "getUnopenedDecisions",
                                                "hideChar",
                                                "keyDecision",
                                                "markCompletedStory",
                                                "markEpisodeProgress",
                                                "personalitiesComparison",
                                                "reputationComparison",
                                                "showChar",
                                                "showHint",
                                                "showNotification",
                                                "saveProfile"};
    EXPECT_THAT(commandsRun, IsSupersetOf(everyCommand));
    EXPECT_EQ(answersTaken, (std::set<std::string>{"plain", "timed", "paid", "hidden"}));
    EXPECT_THAT(errors.Errors(), ::testing::IsEmpty());
    EXPECT_TRUE(Leave());
}

TEST_F(EpisodePlayTest, LeavingAnywhereInAnEpisodeComesBackToTheSamePictureWithNothingCountedTwice) {
    ASSERT_TRUE(PlayTo(Saying("Melanie Park")));
    LeaveAndComeBack("in mid-scene");
    ASSERT_TRUE(PlayTo(Offering(false)));
    LeaveAndComeBack("with answers open");
    ASSERT_TRUE(PlayTo(Offering(true)));
    LeaveAndComeBack("with timed answers open");
    ASSERT_TRUE(PlayTo(Saying("Too big to be Ethan's")));
    LeaveAndComeBack("after the locked answer");

    ASSERT_TRUE(PlayTo(Showing(QStringLiteral("episode-end"))));
    LeaveAndComeBack("on the end window with its reward untaken");
    const auto popcorn = Popcorn();
    ASSERT_TRUE(Tap(SettleFor(takeReward), takeReward));
    Settle();
    const auto rewarded = Popcorn();
    EXPECT_GT(rewarded, popcorn);
    LeaveAndComeBack("on the end window with its reward taken");
    EXPECT_EQ(Settle().Button(takeReward), nullptr);

    // A replay plays the episode again from its start, its decisions and personality changes taken back first.
    const auto counted = Counted();
    ASSERT_TRUE(Tap(SettleFor(replay), replay));
    ASSERT_TRUE(PlayTo(Saying("The bell of Larkspur High")));
    ASSERT_TRUE(PlayTo(Showing(QStringLiteral("episode-end"))));
    Settle();
    auto again = Counted();
    EXPECT_EQ(ChoicesCounted(again), ChoicesCounted(counted));
    EXPECT_EQ(again.currencies.At(soft), rewarded);
    EXPECT_EQ(again.currencies.At(hard), 1);
    EXPECT_THAT(errors.Errors(), ::testing::IsEmpty());
    EXPECT_TRUE(Leave());
}

} // namespace
} // namespace app
