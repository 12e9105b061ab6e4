/*
 * Plays stories on the real stage and judges them by window pictures, item rectangles and engine
 * state. StartSchool starts the engine, puts on the player's skins and name and plays the first
 * script; TapUntil then carries the story on to the moment a test wants. Figure, Background and
 * DialogueBox tell where things are, while Changed and Unlike tell how much of a picture differs.
 * Most picture checks use shares of pixels rather than exact images, so small differences in
 * drawing do not matter.
 */
#include "StageFixture.h"
#include "rules/catalogue/ITextAssetSource.h"
#include "rules/catalogue/MetaConfigCreator.h"
#include "story/actors/ActorStage.h"
#include "story/actors/CharacterCustomizator.h"
#include "story/actors/GenericActor.h"
#include "story/actors/GenericController.h"
#include "story/actors/SpineCharacter.h"
#include "story/actors/StageRenderer.h"
#include "story/actors/SwitchingBackground.h"
#include "story/answers/AnswerButton.h"
#include "story/stage/QuickStage.h"
#include "story/stage/StagePositions.h"
#include "story/stage/StoryStageView.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace story::testing {
namespace {

// Stands in for the text assets while the catalogue is converted, and makes the test fail if the
// conversion asks for one. The method has no co_return, so it is no coroutine and throws at the
// call itself, not when the task is awaited.
class NoTexts final : public rules::ITextAssetSource {
public:
    base::Task<std::string> LoadTextAsync(std::string address) override {
        throw std::logic_error("no text " + address);
    }
};

std::string ContentText(const QString& path) {
    QFile file(qEnvironmentVariable("MATINEE_SOURCE_DIR") + QStringLiteral("/content/") + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

/// The school story's first script on the real stage, with the real catalogue and stage file.
class StoryStageTest : public StageFixture {
protected:
    // Replaces the whole config that the base fixture built, so its movie characters and stories
    // are gone from the catalogue; the session has to move to the school story for the same
    // reason. This must happen before Start, which loads content by the session's episode.
    StoryStageTest() {
        NoTexts texts;
        catalogue.config = rules::MetaConfigCreator(texts, terms).Convert(ContentText("MetaConfig.json"));
        session->story = "StorySchool";
        session->episode = "School_E1";
        terms.texts["Characters/Melanie"] = "Melanie";
        terms.texts["Characters/MsMarlow"] = "Ms Marlow";
    }

    // The order matters: Start brings up the server and the engine, then the skins and the name
    // are written, and only then does the script play, so the heroine's first entrance already has
    // them.
    void StartSchool() {
        Start();
        auto& applied = Live().appliedSkins.Set("KQ", {});
        applied.skins.Set("Hair", "KQ_Hair_Curls");
        applied.skins.Set("Outfit", "KQ_Outfit_Uniform");
        applied.skins.Set("Accessory", "KQ_Accessory_Glasses");
        // As the story state does on entry: the heroine's name from the profile.
        host->Engine()->GetVariables().Set("G_PlayerName", "Kate");
        scripts.Add("School_E1_Part1", ContentText("stories/StorySchool/scripts/School_E1_Part1.txt"));
        auto play = host->Engine()->MainPlayer().PreloadAndPlay("School_E1_Part1");
        Settle([&] { return play.IsDone(); });
        ASSERT_TRUE(play.IsDone());
        play.Result();
    }

    script::Player& Player() { return host->Engine()->MainPlayer(); }
    const script::PrintedText& Printed() { return host->Engine()->Printers().Get("Dialogue").Text(); }
    const script::ActorState* Character(const char* id) { return host->Engine()->Characters().Find(id); }
    bool Shown(const char* id) { return Character(id) != nullptr && Character(id)->visible; }

    /// Moves the story on, a tap (or the first answer) at a time, until it waits with `done` true, then lets the
    /// stage's fades end.
    bool TapUntil(const std::function<bool()>& done, int taps = 12) {
        // The condition is tried before each tap, so 12 taps allow 13 tries.
        for (int tap = 0; tap <= taps; ++tap) {
            // A tap while a line is revealed shows it whole.
            const auto revealing = [&] { return host->Engine()->Printers().AnyRevealing(); };
            // Also stops when a line starts to reveal, so that the tap below can show it whole
            // instead of waiting for its last letter.
            Settle([&] { return Player().IsWaitingForInput() || revealing(); }, 600);
            if (revealing()) {
                host->Engine()->Input().Continue();
                Settle([&] { return Player().IsWaitingForInput(); }, 60);
            }
            if (done()) {
                // 132 frames, so that pictures and positions taken by the caller are no longer in
                // the middle of a fade.
                Seconds(2.2);
                return true;
            }
            if (Player().Waiting() == script::Player::Wait::Choice) {
                // Half a second for the answer cards to come up before one is tapped. The tap is a
                // real mouse click at the card's middle, so the card has to be in its place.
                Settle({}, 30);
                TapOn(*GetScene().FindObjectsOfType<AnswerButton>().front()->Object());
            } else {
                host->Engine()->Input().Continue();
            }
            // Settle tries its condition before the first frame; without these two frames, a wait
            // that the tap has not ended yet could be taken for the next one.
            Settle({}, 2);
        }
        return false;
    }

    /// Where the character's figure is on the window.
    QRect Figure(const char* id) {
        // The two kinds of actor keep their drawn item in different places, so the view's class
        // decides where to look. An unknown character or one not yet drawn gives an empty
        // rectangle. toAlignedRect rounds outwards, so the box can reach up to a pixel beyond the
        // item.
        script::IActorView* view = host->Engine()->Characters().FindView(id);
        QQuickItem* item = nullptr;
        if (auto* generic = dynamic_cast<GenericActor*>(view)) {
            item = generic->Instance();
        } else if (auto* drawn = dynamic_cast<SpineCharacter*>(view)) {
            item = drawn->TransitionalRenderer();
        }
        return item != nullptr ? item->mapRectToScene(item->boundingRect()).toAlignedRect() : QRect();
    }
    // Walks the window's item tree with a stack of its own, depth first, and returns the first
    // ActorStage. It follows childItems, the visual children, which need not be the QObject
    // children. Call it only once the stage is up, as it throws otherwise.
    ActorStage& Actors() {
        std::vector<QQuickItem*> items{window->Native().contentItem()};
        while (!items.empty()) {
            QQuickItem* item = items.back();
            items.pop_back();
            if (auto* actors = qobject_cast<ActorStage*>(item)) {
                return *actors;
            }
            const auto children = item->childItems();
            items.insert(items.end(), children.begin(), children.end());
        }
        throw std::logic_error("the stage has no actors");
    }
    /// Where the main background's picture is on the window.
    QRect Background() {
        // The main background switches between views, so the one now shown has to be asked for its
        // item. If it is not drawn by a GenericActor, the result is an empty rectangle, which
        // contains no screen and fails the callers' checks.
        auto* main = dynamic_cast<SwitchingBackground*>(host->Engine()->Backgrounds().FindView("MainBackground"));
        auto* shown = main != nullptr ? dynamic_cast<GenericActor*>(main->ShownView()) : nullptr;
        QQuickItem* item = shown != nullptr ? shown->Instance() : nullptr;
        return item != nullptr ? item->mapRectToScene(item->boundingRect()).toAlignedRect() : QRect();
    }
    // Precondition: the character is on stage as a GenericActor whose instance is already made, as
    // KQ is after TapUntil has seen her. Neither the cast nor the component is checked.
    GenericController& Controller(const char* id) {
        auto* generic = dynamic_cast<GenericActor*>(host->Engine()->Characters().FindView(id));
        return *scene::FindComponent<GenericController>(generic->Instance());
    }
    QRect DialogueBox() {
        // More than one item may bear this name, so the visible one counts. With none visible the
        // rectangle is empty.
        for (auto* item : GetScene().Root()->findChildren<QQuickItem*>(QStringLiteral("dialogueBox"))) {
            if (item->isVisible()) {
                return item->mapRectToScene(item->boundingRect()).toAlignedRect();
            }
        }
        return {};
    }

    // Draws first so that the picture shows the current state. The fixed format without alpha
    // makes pictures comparable, both pixel by pixel and with ==.
    QImage Picture() {
        Draw();
        return window->Grab().convertToFormat(QImage::Format_RGB32);
    }
    void Keep(const QImage& picture, const char* name) {
        // Pictures are kept for a person to look at, only when the variable names a folder; one
        // that cannot be saved does not fail the test.
        const QString folder = qEnvironmentVariable("MATINEE_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            picture.save(folder + QLatin1Char('/') + QLatin1String(name));
        }
    }
};

// Sum of the channel differences, from 0 for equal colours to 765 for black against white; alpha
// is left out. The helpers below count a pixel only above 60: black against #120c1a is 18 + 12 +
// 26 = 56 and still passes as the same colour.
int Distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

/// The share of the box's pixels that differ clearly between the pictures.
double Changed(const QImage& a, const QImage& b, QRect box) {
    // Figures may reach beyond the window, so the box is cut to the first picture; the second must
    // be at least as large.
    box = box.intersected(a.rect());
    int changed = 0;
    // QRect's bottom and right are the last row and column inside the box, hence <=.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            changed += Distance(a.pixelColor(x, y), b.pixelColor(x, y)) > 60 ? 1 : 0;
        }
    }
    // A box wholly outside the picture counts as unchanged, which also avoids dividing by zero.
    return box.isEmpty() ? 0 : static_cast<double>(changed) / (box.width() * box.height());
}

/// The share of the box's pixels that are far from the colour.
double Unlike(const QImage& image, QRect box, QColor colour) {
    // Cut to the picture, as pixelColor needs coordinates inside it; the share below is of the
    // part that is left.
    box = box.intersected(image.rect());
    int unlike = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            unlike += Distance(image.pixelColor(x, y), colour) > 60 ? 1 : 0;
        }
    }
    return box.isEmpty() ? 0 : static_cast<double>(unlike) / (box.width() * box.height());
}

// Uses MakeHost and a loop of its own instead of Start, because Start runs frames while it waits
// and would hide offsets that are written a frame late.
TEST_F(StoryStageTest, WhereCharactersStandIsWrittenBeforeTheFirstScriptCanRun) {
    MakeHost();
    auto start = host->StartEngine();
    // No frame passes: the story state starts its first script as soon as the engine has started.
    QElapsedTimer took;
    took.start();
    while (!start.IsDone() && took.elapsed() < 60'000) {
        QCoreApplication::processEvents();
        // Finishes work that comes back to the main thread without advancing a frame; the 60
        // seconds are a limit for a busy machine.
        base::MainLoop::Main().WaitAndDrain(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(start.IsDone());
    start.Result();
    // The offsets are chosen from physical pixels, while the window's size is in logical ones, so
    // it is scaled by the device pixel ratio.
    const QSize pixels = window->Native().size() * window->Native().devicePixelRatio();
    const StagePositions expected = StagePositions::ForScreen(pixels.width(), pixels.height());
    script::Variables& variables = host->Engine()->GetVariables();
    EXPECT_EQ(variables.GetText("RelativeOffsetLeft"), expected.left);
    EXPECT_EQ(variables.GetText("RelativeOffsetRight"), expected.right);
    EXPECT_EQ(variables.GetText("MelanieOffset"), expected.melanie);
}

// Follows one run of the script from the empty hallway to the classroom. Each picture is compared
// with an earlier one, so the steps build on each other and cannot be reordered: hallway, heroine,
// her surprise, a new hairstyle, Melanie, who stands in front, the teacher.
TEST_F(StoryStageTest, TheFirstSceneShowsItsRealCast) {
    StartSchool();
    const QColor ink("#120c1a");
    // The hallway fills the screen, top to bottom.
    ASSERT_TRUE(TapUntil([&] { return Player().Waiting() == script::Player::Wait::Tap; }));
    const QImage hallway = Picture();
    Keep(hallway, "school-0-hallway.png");
    // More than 60% of the window must be clearly different from this dark colour, so a blank dark
    // screen fails.
    EXPECT_GT(Unlike(hallway, hallway.rect(), ink), 0.6);
    EXPECT_TRUE(Background().contains(hallway.rect())) << "the background covers the screen";

    // The heroine walks on in the player's skins, whole from her hair to the bottom of the screen, her face above
    // the dialogue box.
    ASSERT_TRUE(TapUntil([&] { return Shown("KQ"); }));
    const QImage kate = Picture();
    Keep(kate, "school-1-kq.png");
    const QRect figure = Figure("KQ");
    // Only the middle third of the box is compared, where the body is; the sides of the canvas may
    // show the unchanged hallway. More than 40% of that strip must have changed.
    EXPECT_GT(Changed(hallway, kate, figure.adjusted(figure.width() / 3, 0, -figure.width() / 3, 0)), 0.4);
    // bottom() is the last row inside the box, so 959 is the lowest row of a window 960 pixels
    // high.
    EXPECT_GE(figure.bottom(), 959) << "she stands on the bottom of the screen";
    EXPECT_GE(figure.top(), 0) << "her hair is on screen";
    // On the rig's canvas, 12 units tall, her chin is 7.96 units above the bottom.
    EXPECT_LT(figure.top() + figure.height() * (12 - 7.96) / 12, DialogueBox().top()) << "her face is above the box";
    EXPECT_DOUBLE_EQ(Actors().CameraOffset().x, -0.5) << "the camera looks at the heroine";
    EXPECT_EQ(Printed().author, "Kate") << "the heroine's plate shows the player's name";
    // The same three skins that StartSchool applied on the server, with nothing added or missing.
    EXPECT_EQ(Controller("KQ").Customizator()->Current(),
              CharacterCustomizator::CurrentSkins(
                  {{"Hair", "KQ_Hair_Curls"}, {"Outfit", "KQ_Outfit_Uniform"}, {"Accessory", "KQ_Accessory_Glasses"}}));

    // An emotion changes her face.
    ASSERT_TRUE(TapUntil([&] { return Character("KQ")->appearance == "Surprised"; }));
    const QImage surprised = Picture();
    Keep(surprised, "school-2-surprised.png");
    // The limit is low, half a percent, because only the face changes while the share is taken
    // over the whole figure.
    EXPECT_GT(Changed(kate, surprised, figure), 0.005);

    // A skin put on from the profile shows at once.
    auto apply = server.ApplySkin("KQ_Hair_Ponytail", "KQ");
    Settle([&] { return apply.IsDone(); });
    // The skin is applied on the rules server and not on the stage, so the new picture shows that
    // the figure follows the player's data by itself.
    ASSERT_EQ(apply.Result(), rules::ApplySkinResponseType::Success);
    Seconds(0.2);
    const QImage ponytail = Picture();
    Keep(ponytail, "school-3-ponytail.png");
    // Ten times the limit used for the expression, since a hairstyle covers far more of the figure
    // than a change of face.
    EXPECT_GT(Changed(surprised, ponytail, figure), 0.05);

    // Melanie comes on at the right, in front of the heroine.
    ASSERT_TRUE(TapUntil([&] { return Shown("Melanie"); }, 20));
    const QImage melanie = Picture();
    Keep(melanie, "school-4-melanie.png");
    EXPECT_GT(Figure("Melanie").center().x(), Figure("KQ").center().x());

    // Whoever speaks stands in front of the others.
    const auto z = [&](const char* id) {
        // Looks two levels below the actor stage for items named after the character, as in "KQ
        // actor", and takes the highest z if there are several. A character without such an item
        // gives -1.
        double front = -1;
        for (const QQuickItem* layer : Actors().childItems()) {
            for (const QQuickItem* figure : layer->childItems()) {
                if (figure->objectName() == QLatin1String(id) + QLatin1String(" actor")) {
                    front = std::max(front, figure->z());
                }
            }
        }
        return front;
    };
    // TapUntil looks at the author only after the story has settled and then waits for the fades,
    // so z is read once the change of speaker is over. Both speakers are tried, which rules out a
    // fixed order.
    ASSERT_TRUE(TapUntil([&] { return Printed().author == "Kate"; }));
    EXPECT_GT(z("KQ"), z("Melanie"));
    ASSERT_TRUE(TapUntil([&] { return Printed().author == "Melanie"; }));
    EXPECT_GT(z("Melanie"), z("KQ"));

    // The classroom follows the hallway, and the teacher is drawn from her skeleton.
    Player().JumpTo({"", "tour"});
    ASSERT_TRUE(TapUntil([&] { return Shown("MsMarlow"); }));
    const QImage marlow = Picture();
    Keep(marlow, "school-5-marlow.png");
    // Compares the upper 300 rows with the very first picture, so the place itself must differ and
    // not merely the figures or the text lower down.
    EXPECT_GT(Changed(hallway, marlow, QRect(0, 0, 540, 300)), 0.3) << "the background changed";
    EXPECT_TRUE(Background().contains(hallway.rect()));
    EXPECT_EQ(Printed().author, "Ms Marlow") << "a name from the catalogue's terms";
    const QRect teacher = Figure("MsMarlow");
    EXPECT_GE(teacher.bottom(), 959);
    // The colour near the lower left corner serves as the surroundings: more than 30% of the
    // middle third of her lower half must stand out from it, so a skeleton that draws nothing
    // there fails.
    EXPECT_GT(Unlike(marlow, teacher.adjusted(teacher.width() / 3, teacher.height() / 2, -teacher.width() / 3, 0),
                     marlow.pixelColor(5, 950)),
              0.3);
}

TEST_F(StoryStageTest, OnAScreenWiderThanAPhonesTheHeroineStillStandsWholeWithHerFaceAboveTheBox) {
    // Resized before the engine starts, so the stage is built for this shape. 540/720 is 0.75,
    // much wider than a phone's 0.45 to 0.56.
    window->Native().resize(540, 720); // a tablet held upright
    StartSchool();
    ASSERT_TRUE(TapUntil([&] { return Shown("KQ"); }));
    Keep(Picture(), "school-tablet-kq.png");
    const QRect screen(0, 0, 540, 720);
    const QRect figure = Figure("KQ");
    // The rig's canvas is as tall as the stage, so its box (rounded outwards) meets the top edge.
    EXPECT_GE(figure.top(), -1) << "her hair is on screen";
    EXPECT_GE(figure.bottom(), screen.bottom()) << "she stands on the bottom of the screen";
    EXPECT_TRUE(screen.contains(DialogueBox())) << "the box is on screen";
    // The chin lies (12 - 7.96) / 12, about 0.337, of the way down the figure. For a figure 720
    // pixels high that starts at 0, this is row 242, and the box must begin below it.
    EXPECT_LT(figure.top() + figure.height() * (12 - 7.96) / 12, DialogueBox().top()) << "her face is above the box";
}

TEST_F(StoryStageTest, TheCameraMovesOverItsTransitionFrameByFrame) {
    Start();
    // Moves x to -0.5, leaves y alone and zooms to 1.2, evenly over 0.3 s, which is 18 frames.
    auto move = host->Engine()->GetCamera().Move(-0.5, std::nullopt, 1.2, {0.3, script::Easing::Linear}, {});
    Settle({}, 9); // 0.15 s
    EXPECT_FALSE(move.IsDone());
    // Halfway through, x has gone half of -0.5 and the zoom half of the way from 1 to 1.2. One
    // frame moves x by about 0.028, so the tolerance allows roughly one frame more or less.
    EXPECT_NEAR(Actors().CameraOffset().x, -0.25, 0.03);
    EXPECT_NEAR(Actors().CameraZoom(), 1.1, 0.01);
    // 19 frames in all, one more than the 18 needed; the end values below must then be exact.
    Settle({}, 10);
    ASSERT_TRUE(move.IsDone());
    move.Result();
    EXPECT_DOUBLE_EQ(Actors().CameraOffset().x, -0.5);
    EXPECT_DOUBLE_EQ(Actors().CameraZoom(), 1.2);
}

// Checks both the frame clock and the pictures: the clock tells whether anything still asks for
// frames, the pictures whether anything moves. Zero from UntilNextWork means work is due at once,
// nullopt that none is planned.
TEST_F(StoryStageTest, BehindACoveringWindowTheFiguresHoldStillAndALineWaitingForItsTapAsksForNoFrames) {
    StartSchool();
    ASSERT_TRUE(TapUntil([&] { return Shown("KQ") && Player().Waiting() == script::Player::Wait::Tap; }));
    base::FrameClock& clock = base::FrameClock::Main();
    EXPECT_EQ(clock.UntilNextWork(), base::FrameClock::Duration::zero()) << "her breathing takes every frame";

    auto* stage = GetScene().FindObjectOfType<StoryStageView>();
    ASSERT_NE(stage, nullptr);
    stage->HoldFigures(true);
    // Two frames for the hold to take effect before the clock is asked.
    Settle({}, 2);
    EXPECT_EQ(clock.UntilNextWork(), std::nullopt) << "a line that waits for its tap needs no frame";
    const QImage held = Picture();
    Seconds(0.5);
    // Equal in every pixel after another 30 frames, not merely similar, so even slight breathing
    // would show.
    EXPECT_EQ(Picture(), held) << "nothing on the stage moves";

    stage->HoldFigures(false);
    EXPECT_EQ(clock.UntilNextWork(), base::FrameClock::Duration::zero()) << "let go, she breathes on";
    Seconds(0.5);
    EXPECT_NE(Picture(), held);
    // A copy, since Printed() refers to the live text, which the tap is about to replace.
    const std::string line = Printed().text;
    host->Engine()->Input().Continue();
    // Ends at the first change of the text, or after 60 frames, when the check below fails.
    Settle([&] { return Printed().text != line; }, 60);
    EXPECT_NE(Printed().text, line) << "a tap still moves the story on";
}

} // namespace
} // namespace story::testing
