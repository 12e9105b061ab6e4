/*
 * Plays short scripts on the engine and checks how skeleton-drawn actors answer: opacity and tint,
 * appearance, failed loads, separate instances and lip sync. The fixture starts the server,
 * listens for script faults and gives each play a script name of its own. Its staging helper
 * returns when the named actors have their drawers or when a fault has arrived, so tests that
 * expect a failure go through the same path. After that the tests read the actor, its controller
 * and its renderer directly.
 */
#include "ActorTestSupport.h"
#include "platform/script/ScriptError.h"
#include "story/actors/SpineCharacter.h"
#include "story/actors/SpineController.h"
#include "story/actors/SpineDrawer.h"
#include "story/actors/SpineSkeleton.h"
#include "story/actors/StageRenderer.h"

#include <QSignalSpy>

namespace story::testing {
namespace {

class SpineActorTest : public ActorStageTest {
protected:
    void SetUp() override {
        ActorStageTest::SetUp();
        server.Start();
        // Faults are collected rather than failed on, so that a test can expect one and read its
        // cause.
        Engine().Faulted.Connect(_listener,
                                 [this](const script::ScriptError::Fault& fault) { faults.push_back(fault.cause); });
    }

    /// Plays the lines and waits until the actors they name have their templates.
    void Stage(const std::string& text, std::vector<std::string> actors) {
        // The counter gives each call a new script name, Test1, Test2 and so on, so one test can
        // stage several times. The added stop command ends the script after the given lines.
        Play(text + "\n@stop", "Test" + std::to_string(++_plays));
        Until([&] {
            for (const auto& id : actors) {
                auto* actor = dynamic_cast<SpineActor*>(Engine().Characters().FindView(id));
                if (actor == nullptr || actor->Drawer() == nullptr) {
                    // An actor that failed to load never gets a drawer. Without this way out the
                    // wait would go on for it; with it, the caller has to look at the faults
                    // itself.
                    return !faults.empty();
                }
            }
            return true;
        });
        Frames(2);
    }
    SpineCharacter& Character(const std::string& id) {
        // The reference cast throws std::bad_cast for an actor of another kind, so a wrong setup
        // ends the test here.
        return dynamic_cast<SpineCharacter&>(*Engine().Characters().FindView(id));
    }

    std::vector<std::string> faults;

private:
    base::Listener _listener;
    int _plays = 0;
};

TEST_F(SpineActorTest, AHiddenActorKeepsItsOpacityWhateverItsTintAndAShownOneFadesToTheTintsAlpha) {
    Stage("@char Ava tint:#ffffffff visible:false", {"Ava"});
    StageRenderer& renderer = *Character("Ava").TransitionalRenderer();
    EXPECT_FALSE(Character("Ava").Visible());
    // The tint asks for full alpha, but the actor is hidden, so the renderer stays at 0.
    EXPECT_DOUBLE_EQ(renderer.TintColor().a, 0);
    Stage("@char Ava tint:#ff000080 visible:true time:0.5", {"Ava"});
    // The fade takes half a second; the extra tenth makes sure that it has ended.
    Seconds(0.6);
    // The last two digits of the tint are its alpha: hexadecimal 80 is 128 of 255, about 0.502. A
    // shown actor fades to that value, not to 1.
    EXPECT_NEAR(renderer.TintColor().a, 128 / 255.0, 1e-3);
    EXPECT_DOUBLE_EQ(renderer.TintColor().g, 0);
    Stage("@hide Ava", {"Ava"});
    EXPECT_DOUBLE_EQ(renderer.TintColor().a, 0);
}

TEST_F(SpineActorTest, AHiddenActorIsLeftOutOfTheFramesAndDrawnWhereItNowStandsAsItFadesIn) {
    Stage("@char Ava visible:true pos:30 time:0", {"Ava"});
    StageRenderer& renderer = *Character("Ava").TransitionalRenderer();
    // Kept to tell later whether the hidden actor's picture has been moved.
    const double shownAt = renderer.x();
    EXPECT_DOUBLE_EQ(renderer.opacity(), 1);

    Stage("@char Ava pos:70 visible:false time:0", {"Ava"});
    EXPECT_DOUBLE_EQ(renderer.opacity(), 0); // the scene graph draws nothing of it
    EXPECT_DOUBLE_EQ(renderer.x(), shownAt); // nor is its texture drawn and placed anew

    Stage("@char Ava visible:true time:0.5", {"Ava"});
    // Only a few frames of the half-second fade have passed, so the tint's alpha lies between its
    // ends. The item's opacity is already 1: it merely switches the drawing on, while the fade
    // itself runs in the tint.
    EXPECT_GT(renderer.TintColor().a, 0);
    EXPECT_LT(renderer.TintColor().a, 1);
    EXPECT_DOUBLE_EQ(renderer.opacity(), 1);
    EXPECT_GT(renderer.x(), shownAt); // its first frame back already stands at its new place
}

TEST_F(SpineActorTest, AnEmptyAppearanceIsKeptButNotPassedOn) {
    Stage("@char Ava.happy", {"Ava"});
    SpineCharacter& ava = Character("Ava");
    // Connected after the staging, so the appearance set by the script is not counted.
    QSignalSpy appearances(ava.Controller(), &SpineController::appearanceChanged);
    ava.SetAppearance("");
    // Asks for a change over one second, yet the task must be done as soon as it is returned.
    auto change = ava.ChangeAppearanceAsync("", 1, script::Easing::Linear, std::nullopt, {});
    EXPECT_TRUE(change.IsDone()); // it never waits for the duration
    EXPECT_EQ(ava.Appearance(), "");
    EXPECT_EQ(appearances.count(), 0);
    // A real appearance still reaches the controller, which shows that only the empty one was held
    // back.
    ava.SetAppearance("sad");
    ASSERT_EQ(appearances.count(), 1);
    EXPECT_EQ(appearances.front().front().toString(), "sad");
}

TEST_F(SpineActorTest, ATemplateThatDoesNotLoadFailsTheActorByName) {
    script::ActorConfig ghost;
    ghost.implementation = "SpineCharacter";
    ghost.resource = "Characters/Ghost";
    Engine().Characters().Configure("Ghost", ghost);
    LogCapture log;
    // The wait inside ends through the fault, as this actor gets no drawer.
    Stage("@char Ghost visible:true", {"Ghost"});
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("`Ghost` Spine template failed to load. Make sure the resource is set up correctly in "
                             "the actor configuration."),
              std::string::npos)
        << faults[0];
    auto* actor = dynamic_cast<SpineActor*>(Engine().Characters().FindView("Ghost"));
    // The failed actor is still registered with the engine; what it lacks is the drawer and the
    // controller.
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->Drawer(), nullptr);
    EXPECT_EQ(actor->Controller(), nullptr);
    RestartEngine(); // the actor without a drawer goes quietly
}

TEST_F(SpineActorTest, TwoActorsOfOneTemplateHaveTheirOwnInstanceBufferAndTexture) {
    // The twin copies Ava's whole configuration, so both actors are built from the same resource.
    script::ActorConfig twin = Engine().Characters().ConfigOf("Ava");
    Engine().Characters().Configure("Twin", twin);
    Stage("@char Ava visible:true pos:30\n@char Twin visible:true pos:70", {"Ava", "Twin"});
    SpineCharacter& ava = Character("Ava");
    SpineCharacter& twinActor = Character("Twin");
    EXPECT_NE(ava.Controller(), twinActor.Controller());
    EXPECT_EQ(ava.Controller()->Name(), "Ava");
    EXPECT_EQ(twinActor.Controller()->Name(), "Twin");
    EXPECT_EQ(twinActor.Drawer()->Buffer().Name(), "spine actor Twin");
    // Both textures must be there before their ids are read below.
    ASSERT_TRUE(ava.Drawer()->Texture() && twinActor.Drawer()->Texture());
    EXPECT_NE(ava.Drawer()->Texture()->id, twinActor.Drawer()->Texture()->id);
    EXPECT_EQ(ava.TransitionalRenderer()->MainTexture(), ava.Drawer()->Texture()->id);
    EXPECT_GT(twinActor.TransitionalRenderer()->x(), ava.TransitionalRenderer()->x());

    // The stage commands switch a character's scene object, its image with it, on and off.
    auto* switchable = dynamic_cast<IStageCharacterActor*>(Engine().Characters().FindView("Twin"));
    ASSERT_NE(switchable, nullptr);
    switchable->SetSceneObjectActive(false);
    EXPECT_FALSE(twinActor.TransitionalRenderer()->isVisible());
    switchable->SetSceneObjectActive(true);
    EXPECT_TRUE(twinActor.TransitionalRenderer()->isVisible());

    // Counted just before the removal, so the difference of one can only be the twin's texture.
    const std::size_t inUse = stage->TexturePool().InUseCount();
    Engine().Characters().Remove("Twin");
    EXPECT_EQ(stage->TexturePool().InUseCount(), inUse - 1); // its texture went back to the pool
}

TEST_F(SpineActorTest, LipSyncMovesTheMouthOnlyWhileAllowed) {
    Stage("@char Ava visible:true", {"Ava"});
    SpineCharacter& ava = Character("Ava");
    // The reference stays good across both plays, as they use the same actor. Track 1 carries the
    // talking animation, and an empty track reads as null.
    const skeleton::AnimationState& tracks = ava.Controller()->SkeletonRenderer()->Figure()->Tracks();
    ava.AllowLipSync(false);
    Play("Ava: A quiet line.\n@stop", "Quiet");
    Frames(3);
    EXPECT_EQ(tracks.Current(1), nullptr);
    // Allowing it again is tested with a new line, played after the switch.
    ava.AllowLipSync(true);
    Play("Ava: A louder line, a long one.\n@stop", "Loud");
    // Three frames are enough for the line to begin and too few for it to be fully revealed, so
    // the mouth is still moving.
    Frames(3);
    EXPECT_NE(tracks.Current(1), nullptr);
}

} // namespace
} // namespace story::testing
