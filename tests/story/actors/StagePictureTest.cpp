/*
 * Plays scripts on a stage of 540 by 960 pixels and judges the grabbed pictures by colour, by the
 * number of changed pixels and by sharpness. The scene is a street with Ava, drawn through a
 * texture, and Noah, shown as an item of his own; a last test builds its cast from skeleton files
 * and pictures instead. Each test sets the scene, waits for the cast to load and fade in, and then
 * changes something. Since the figures breathe and blink, comparisons use margins or a measured
 * baseline, never equality of whole pictures.
 */
#include "ActorTestSupport.h"
#include "platform/skeleton/quick/SkeletonItem.h"
#include "platform/skeleton/quick/WindowPixels.h"
#include "story/actors/CharacterData.h"
#include "story/actors/GenericActor.h"
#include "story/actors/GenericController.h"
#include "story/actors/RenderCanvas.h"
#include "story/actors/SpineCharacter.h"
#include "story/actors/SpineController.h"
#include "story/actors/SpineDrawer.h"
#include "story/actors/SpineSkeleton.h"
#include "story/actors/StageRenderer.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace story::testing {
namespace {

// The stage is 16 units tall at 60 pixels per unit; characters stand on its bottom edge.
constexpr int StageHeight = 960;
// With 960 pixels of height this makes the stage 16 units tall. The pixel positions below hold
// only as long as both numbers fit the stage set up in the fixtures.
constexpr double StagePixelsPerUnit = 60;
constexpr int AvaX = 162;  // 30 % of 540
constexpr int NoahX = 389; // 72 %
/// A point on each character's top, 1.4 units out from the middle and 1 unit up, on their left and right sides.
const QPoint AvaTop{AvaX - 84, StageHeight - 60};
// 1.4 units are 84 pixels, so Ava's point is at x 78 and Noah's at x 473, both at y 900. When a
// figure turns, its point moves to the other side of its middle.
const QPoint NoahTop{NoahX + 84, StageHeight - 60};
/// The coral cinema sign of the street, above the characters' heads.
const QPoint Sign{100, 345};

// Red has to lead the other channels by a margin, so white, grey and faintly tinted pixels do not
// count.
bool Red(QColor c) {
    return c.red() > c.green() + 60 && c.red() > c.blue() + 40;
}
// Blue has to lead green clearly, and red only has to be above it, which leaves room for different
// shades.
bool Purple(QColor c) {
    return c.blue() > c.green() + 40 && c.red() > c.green();
}
// The sum over three channels, from 0 for equal colours to 765 between black and white. Alpha is
// left out.
int Distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}
/// Pixels of the box that differ clearly between the pictures.
int Changed(const QImage& a, const QImage& b, QRect box) {
    int changed = 0;
    // QRect's bottom and right are the last pixels inside the box, so both ends are included. The
    // box has to lie within both pictures.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            changed += Distance(a.pixelColor(x, y), b.pixelColor(x, y)) > 60 ? 1 : 0;
        }
    }
    return changed;
}
/// How sharp a row is: its largest colour step between neighbours.
int Sharpness(const QImage& image, int y, int from, int to) {
    // A hard edge gives one large step, while a blur spreads the same change over many small ones,
    // so the maximum falls. The loop also reads the pixel at the end of the range, which must
    // therefore lie inside the image.
    int sharpest = 0;
    for (int x = from; x < to; ++x) {
        sharpest = std::max(sharpest, Distance(image.pixelColor(x, y), image.pixelColor(x + 1, y)));
    }
    return sharpest;
}

/// Keeps a picture where MATINEE_SCREENSHOT_DIR says, for a person to look at.
void SaveScreenshot(const QImage& picture, const char* name) {
    const QByteArray folder = qgetenv("MATINEE_SCREENSHOT_DIR");
    // Without the variable nothing is written, and no check depends on the saved files.
    if (!folder.isEmpty()) {
        picture.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
    }
}

class StagePictureTest : public ActorStageTest {
protected:
    void SetUp() override {
        ActorStageTest::SetUp();
        // Gives 960 / 60 = 16 units, the scale that the sampled points are worked out from.
        stage->SetUnitsHigh(StageHeight / StagePixelsPerUnit);
        Skin("noah_bob", "hair", "hair/bob");
        Skin("noah_hoodie", "top", "top/hoodie");
        Skin("noah_blazer", "top", "top/blazer");
        // Noah's outfit and the list of his available skins are put into the profile before the
        // server starts at the end of this method.
        auto& applied = server.profile.appliedSkins.Set("Noah", {});
        applied.skins.Set("hair", "noah_bob");
        applied.skins.Set("top", "noah_hoodie");
        server.profile.inventory.emplace().availableSkins.Set("Noah", {}).skins = {"noah_bob", "noah_hoodie",
                                                                                   "noah_blazer"};
        server.Start();
    }

    void Skin(const std::string& id, const std::string& type, const std::string& spineSkin) {
        server.catalogue.Skin(id, "Noah", type);
        server.catalogue.config.skins.At(id).spineSkin = spineSkin;
        // The hoodie and the blazer share a type, so the second of them finds it already there and
        // must not add it again.
        if (!server.catalogue.config.skinTypes.Contains(type)) {
            protomodel::skin::SkinTypeConfig skinType;
            skinType.id = type;
            server.catalogue.config.skinTypes.Add(type, skinType);
        }
    }

    // Ava is told to look right, so that a later look to the left is a real turn. Noah gets no
    // direction and keeps the one his art has.
    void SetTheScene() {
        Play("@back Street\n"
             "@char Ava.neutral pos:30,0 look:right visible:true\n"
             "@char Noah.neutral pos:72,0 visible:true\n"
             "@stop");
        WaitForTheCast();
    }

    /// Waits until the three actors have their templates, and Noah has faded in (over a second).
    void WaitForTheCast() {
        // Until the script has created an actor its lookup gives null, and a cast of null is null
        // again, so the condition is simply not met yet.
        Until([this] {
            auto* ava = dynamic_cast<SpineActor*>(Engine().Characters().FindView("Ava"));
            auto* street = dynamic_cast<SpineActor*>(Engine().Backgrounds().FindView("MainBackground"));
            auto* noah = dynamic_cast<GenericActor*>(Engine().Characters().FindView("Noah"));
            return ava && ava->Drawer() && street && street->Drawer() && noah && noah->Instance();
        });
        // Noah's fade takes a second and starts on its own; the extra 0.2 seconds make sure that
        // the first picture shows him fully.
        Seconds(1.2);
    }

    /// Plays a script of a few lines on the main player and lets two frames pass.
    void Run(const std::string& name, const std::string& text) {
        // Waits for the play to be done, so a test that wants to see a change half-way marks it
        // with wait:false in the text. Each call within a test uses a script name of its own.
        scripts.Add(name, text);
        auto play = Engine().MainPlayer().PreloadAndPlay(name);
        Until([&play] { return play.IsDone(); });
        Frames(2);
    }

    SpineCharacter& Ava() { return dynamic_cast<SpineCharacter&>(*Engine().Characters().FindView("Ava")); }
};

TEST_F(StagePictureTest, ABackgroundAndTwoCharactersShowOnStageInTheirOutfits) {
    SetTheScene();
    const QImage picture = Picture();
    SaveScreenshot(picture, "stage.png");
    const QColor sign = picture.pixelColor(Sign);
    // Besides being red the sign has to be bright, so a background still fading in would not pass.
    EXPECT_TRUE(Red(sign) && sign.red() > 200) << sign.name().toStdString();
    EXPECT_TRUE(Red(picture.pixelColor(AvaTop))) << picture.pixelColor(AvaTop).name().toStdString();      // blazer
    EXPECT_TRUE(Purple(picture.pixelColor(NoahTop))) << picture.pixelColor(NoahTop).name().toStdString(); // hoodie
    // A check on the measure itself: the street at the same height is not red, so the red at Ava's
    // point comes from her.
    EXPECT_FALSE(Red(picture.pixelColor(20, StageHeight - 60))); // the street beside her

    Seconds(2); // they breathe and blink; the street's cloud drifts
    // The box spans x 12 to 401 and y 480 to 949, where the figures stand. A single clearly
    // changed pixel is enough to show that they move.
    const QRect figures(AvaX - 150, 480, 390, 470);
    EXPECT_GT(Changed(picture, Picture(), figures), 0);
}

TEST_F(StagePictureTest, AnAppliedSkinChangesTheOutfitOnStageAndAPreviewLastsUntilTheTypeIsPicked) {
    SetTheScene();
    EXPECT_EQ(Await(server.server.ApplySkin("noah_blazer", "Noah")), rules::ApplySkinResponseType::Success);
    // The new skin needs frames to get from the controller into the drawn picture.
    Frames(2);
    EXPECT_TRUE(Red(Picture().pixelColor(NoahTop)));
    Await(server.server.SelectSkin("noah_hoodie", "Noah"));
    Frames(2);
    EXPECT_TRUE(Purple(Picture().pixelColor(NoahTop)));
    Await(server.server.SelectSkinCategory("top", "Noah"));
    Frames(2);
    // Picking the type drops the previewed hoodie, and the blazer applied at the start shows
    // again.
    EXPECT_TRUE(Red(Picture().pixelColor(NoahTop)));
}

TEST_F(StagePictureTest, ACharacterChangesEmotionAndTalksWhileHerLineIsRevealed) {
    SetTheScene();
    // Starts six units above the stage's bottom edge, at y 600, and takes in 140 by 100 pixels
    // around Ava's middle.
    const QRect face(AvaX - 70, StageHeight - 60 * 6, 140, 100);
    const QImage neutral = Picture();
    Frames(1);
    // This baseline lets the next check tell a new expression from mere breathing: the emotion has
    // to change over 40 pixels more than one frame does.
    const int still = Changed(neutral, Picture(), face); // what a frame of breathing alone changes
    Run("Happy", "@char Ava.happy\n@stop");
    EXPECT_GT(Changed(neutral, Picture(), face), still + 40);

    SpineSkeleton& figure = *Ava().Controller()->SkeletonRenderer();
    Run("Line", "Ava: What a night for a film, don't you think so?\n@stop");
    // Has to be non-null before the animation's name is read on the next line.
    ASSERT_NE(figure.Figure()->Tracks().Current(1), nullptr);
    EXPECT_EQ(figure.Figure()->Tracks().Current(1)->name, "talk");
    // Once the line is fully revealed the talking stops and its track is empty again.
    Seconds(3); // the whole line is out
    EXPECT_EQ(figure.Figure()->Tracks().Current(1), nullptr);
}

TEST_F(StagePictureTest, ACharacterFadesTintsBlursAndTurns) {
    SetTheScene();
    const QImage shown = Picture();
    const QColor blazer = shown.pixelColor(AvaTop);

    Run("Tint", "@char Ava tint:#80ffff\n@stop");
    const QColor tinted = Picture().pixelColor(AvaTop);
    // The tint's red is hexadecimal 80, about half, while green and blue are full. So red halves
    // and green stays, within a tolerance for the figure's own movement.
    EXPECT_NEAR(tinted.red(), blazer.red() / 2.0, 12);
    EXPECT_NEAR(tinted.green(), blazer.green(), 8);

    Run("Untint", "@char Ava tint:#ffffff\n@stop");
    const int row = StageHeight - 60;
    // Measured only after the tint is gone, as a tint would change the colour steps too. The row
    // runs from the street across Ava's left side to her middle.
    const int sharp = Sharpness(Picture(), row, 10, AvaX);
    Run("Blur", "@char Ava blur:1\n@stop");
    SaveScreenshot(Picture(), "stage-blurred.png");
    EXPECT_LT(Sharpness(Picture(), row, 10, AvaX), sharp / 2);

    // The blur is taken off first, so the colours sampled below are not mixed with their
    // surroundings. The turn is not waited for, so it can be looked at on its way.
    Run("Turn", "@char Ava blur:0\n@char Ava look:left time:0.5 wait:false\n@stop");
    Seconds(0.2); // half-way the picture is seen edge-on
    // Seen edge-on the figure is so narrow that the point 84 pixels from her middle no longer lies
    // on her.
    EXPECT_FALSE(Red(Picture().pixelColor(AvaTop)));
    Seconds(0.5);
    EXPECT_DOUBLE_EQ(Ava().TransitionalRenderer()->Turn(), -1);
    EXPECT_EQ(Ava().LookDirection(), script::LookDirection::Left);
    const QImage turned = Picture();
    // The point is mirrored about her middle: 162 + (162 - 78) = 246.
    EXPECT_TRUE(Red(turned.pixelColor(AvaX + (AvaX - AvaTop.x()), AvaTop.y()))); // her side now shows on the right

    Run("Hide", "@hide Ava time:0.5 wait:false\n@stop");
    Seconds(0.2);
    // Taken at the mirrored point, because she still looks left. The colour must be a mix, clearly
    // apart from both the blazer and the empty street.
    const QColor half = Picture().pixelColor(AvaX + (AvaX - AvaTop.x()), AvaTop.y());
    Seconds(0.5);
    const QColor gone = Picture().pixelColor(AvaX + (AvaX - AvaTop.x()), AvaTop.y());
    EXPECT_FALSE(Red(gone));
    EXPECT_GT(Distance(half, gone), 30);
    EXPECT_GT(Distance(half, blazer), 30);
}

TEST_F(StagePictureTest, AGenericCharacterGlidesTurnsTintsAndBlursOverTheTransition) {
    SetTheScene();
    auto& noah = dynamic_cast<GenericActor&>(*Engine().Characters().FindView("Noah"));
    auto* figure = noah.Instance()->findChild<skeleton::SkeletonItem*>();
    ASSERT_NE(figure, nullptr);
    // The start position is kept so that the glide can be checked as a distance and does not
    // depend on how the instance is anchored.
    const double startX = noah.Instance()->x();
    const QColor hoodie = Picture().pixelColor(NoahTop);

    // His art faces left: looking right mirrors him, through an edge-on turn half-way.
    Run("Glide", "@char Noah pos:50 look:right tint:#80ffff time:0.5 wait:false\n@stop");
    // Half of the half-second transition. Going from 72 % to 50 % of 540 pixels is 118.8 to the
    // left, so about 59 of them are done, and the red tint is midway between 1 and 0.502.
    Seconds(0.25);
    EXPECT_NEAR(noah.Turn(), 0, 0.15);
    EXPECT_NEAR(noah.Instance()->x(), startX + (0.5 - 0.72) * 540 / 2, 12);
    EXPECT_NEAR(figure->Tint().redF(), 0.75, 0.08);
    Seconds(0.4);
    // All the parts share one duration: the turn, the glide and the tint have arrived together.
    EXPECT_DOUBLE_EQ(noah.Turn(), -1);
    EXPECT_NEAR(noah.Instance()->x(), startX + (0.5 - 0.72) * 540, 1);
    EXPECT_NEAR(figure->Tint().redF(), 128 / 255.0, 0.01);
    EXPECT_DOUBLE_EQ(figure->Tint().alphaF(), 1) << "the tint leaves the fade's alpha as it was";
    // His middle is now at 270 and he is mirrored, so the side once 84 pixels to the right is
    // found at x 186.
    const QColor tinted = Picture().pixelColor(QPoint(270 - (NoahTop.x() - NoahX), NoahTop.y()));
    EXPECT_NEAR(tinted.red(), hoodie.red() / 2.0, 14) << "the side of his hoodie, now on his left, tinted";

    const int row = StageHeight - 60;
    // The range is moved to where he now stands, around x 270.
    const int sharp = Sharpness(Picture(), row, 150, 390);
    Run("Blur", "@char Noah blur:1\n@stop");
    SaveScreenshot(Picture(), "stage-generic-blurred.png");
    EXPECT_LT(Sharpness(Picture(), row, 150, 390), sharp / 2);
}

TEST_F(StagePictureTest, SavingDestroyingTheEngineAndLoadingGivesTheSamePicture) {
    SetTheScene();
    Run("Look", "@char Ava.happy tint:#ffe0e0 look:left\n@stop");
    // The saved state holds an emotion, a tint and a turn, so the comparison below covers more
    // than the cast's positions.
    Await(Engine().State().SaveGame("slot"));
    const QImage before = Picture();

    // The stage outlives the engine. Its layers remain, but the old actors' items must be gone
    // before the load creates new ones.
    RestartEngine();
    EXPECT_EQ(stage->childItems().size(), 2); // the two layers, empty
    auto load = Engine().State().LoadGame("slot");
    Until([&load] { return load.IsDone(); });
    load.Result();
    WaitForTheCast();
    const QImage after = Picture();
    SaveScreenshot(after, "stage-loaded.png");
    const QRect everything(0, 0, 540, 960);
    // Breathing and blinking carry on at their own pace; the rest is the same picture.
    EXPECT_LT(Changed(before, after, everything), 540 * 960 / 100);
    // Two pictures that were both empty would also be alike, so the sign and the hoodie are
    // checked on their own.
    EXPECT_TRUE(Red(after.pixelColor(Sign)));
    EXPECT_TRUE(Purple(after.pixelColor(NoahTop)));
}

} // namespace
} // namespace story::testing

namespace story::testing {
namespace {

/// Actors whose resource is a skeleton file or a picture, as the school story's stage names them.
class StoryCastTest : public ActorStageTest {};

TEST_F(StoryCastTest, SkeletonFilesAndPicturesMakeActorsOfTheirKind) {
    server.Start();
    stage->SetUnitsHigh(StageHeight / StagePixelsPerUnit);
    // The kind of actor and its resource are chosen separately. The scale of 60 pixels per unit
    // equals the stage's.
    const auto configure = [](const std::string& implementation, const std::string& resource) {
        script::ActorConfig config;
        config.implementation = implementation;
        config.resource = resource;
        config.pixelsPerUnit = 60;
        return config;
    };
    Engine().Characters().Configure("KQ", configure("Generic", "KQ_Figure"));
    Engine().Characters().Configure("Ethan", configure("SpineCharacter", "Ethan_Figure"));
    Engine().Backgrounds().Configure("MainBackground", configure("Generic", "School_Hallway"));
    Engine().Backgrounds().Configure("Stage", configure("SpineBackground", "School_Auditorium"));
    // The story's emotions name the figures' layers.
    testStage.settings.emotions = {{"Happy", "happy"}, {"Shocked", "surprised"}};
    Play("@back School_Hallway\n@char KQ.Happy pos:30,0 visible:true\n@char Ethan.Shocked pos:70,0 "
         "visible:true\n@stop");
    // The two kinds are ready at different signs: skeleton-drawn actors when they have a drawer,
    // generic ones when they have an instance.
    Until([this] {
        auto* ethan = dynamic_cast<SpineActor*>(Engine().Characters().FindView("Ethan"));
        auto* kq = dynamic_cast<GenericActor*>(Engine().Characters().FindView("KQ"));
        auto* hallway = dynamic_cast<GenericActor*>(Engine().Backgrounds().FindView("MainBackground"));
        return ethan && ethan->Drawer() && kq && kq->Instance() && hallway && hallway->Instance();
    });
    Seconds(2.1); // the hallway fades in over two seconds
    const QImage hallway = Picture();
    SaveScreenshot(hallway, "school.png");
    auto& ethan = dynamic_cast<SpineCharacter&>(*Engine().Characters().FindView("Ethan"));
    EXPECT_EQ(ethan.Controller()->Canvas()->Size(), QSizeF(6, 12)); // the skeleton's own canvas
    // The story's "Shocked" is mapped to the figure's layer "surprised", which has reached its
    // full weight by now.
    EXPECT_EQ(ethan.Controller()->SkeletonRenderer()->Figure()->Layers().LayerWeight(4), 1); // surprised
    auto& kq = dynamic_cast<GenericActor&>(*Engine().Characters().FindView("KQ"));
    const auto* data =
        scene::FindComponent<GenericController>(kq.Instance())->property("currentData").value<CharacterData*>();
    EXPECT_EQ(data->GetAnimation("Happy").stateID, 1);
    // The lookup minds the case: "happy" is the name of a layer and not of an emotion here, so it
    // falls back to the first entry.
    EXPECT_EQ(data->GetAnimation("happy").stateID, 0) << "only the story's names are emotions";
    // Ethan stands at 70 % of 540, which is x 378, so this column is only 11 pixels from his
    // middle. The corner serves as the background to compare with.
    const QColor top = hallway.pixelColor(NoahX, StageHeight - 60);
    const QColor beside = hallway.pixelColor(5, 5);
    EXPECT_GT(Distance(top, beside), 60);

    // The id makes this a second background actor next to the main one, configured above as a
    // skeleton-drawn background.
    Play("@back Auditorium id:Stage\n@hide KQ\n@stop", "Auditorium");
    Until([this] {
        auto* auditorium = dynamic_cast<SpineActor*>(Engine().Backgrounds().FindView("Stage"));
        return auditorium && auditorium->Drawer();
    });
    Frames(3);
    SaveScreenshot(Picture(), "auditorium.png");
    // Looks at the upper 400 rows only, and asks for 1000 changed pixels out of 216000.
    EXPECT_GT(Changed(hallway, Picture(), QRect(0, 0, 540, 400)), 1000);
    // Its canvas is taller than the stage: scaled to cover it, it is drawn at the pixels it covers, no more.
    auto& stageBackground = dynamic_cast<SpineActor&>(*Engine().Backgrounds().FindView("Stage"));
    // Has to hold before the texture's size is read below.
    ASSERT_TRUE(stageBackground.Drawer()->Texture());
    const QSize covered = skeleton::WindowPixelSize(*stageBackground.TransitionalRenderer());
    // The drawer rounds its texture to even sizes, which may put it one pixel off the covered
    // area.
    EXPECT_NEAR(stageBackground.Drawer()->Texture()->width, covered.width(), 1);
    EXPECT_NEAR(stageBackground.Drawer()->Texture()->height, covered.height(), 1);
    // At least as wide as the stage, so the scaled background leaves no gap at the sides.
    EXPECT_GE(covered.width(), 540);
}

} // namespace
} // namespace story::testing
