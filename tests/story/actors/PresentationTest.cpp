/*
 * Drives the presentation controllers of a character and a background through the signals and
 * visibility calls of a script view, and reads the result off the skeleton's pose, the alpha and
 * the log. A test first fills the profile, then starts the server and the character together, and
 * from then on acts through the server's skin calls or the view. One view is shared, so a
 * background attached to it gets the same calls as the character. Time passes only when a test
 * asks for frames or seconds, which makes half-finished fades visible.
 */
#include "ActorTestSupport.h"
#include "platform/assets/Template.h"
#include "platform/script/GenericActorView.h"
#include "platform/skeleton/quick/SkeletonItem.h"
#include "story/actors/CharacterCustomizator.h"
#include "story/actors/CharacterData.h"
#include "story/actors/GenericBackgroundController.h"
#include "story/actors/GenericController.h"

namespace story::testing {
namespace {

using Skins = CharacterCustomizator::CurrentSkins;

/// Noah's and the lobby's templates, instantiated and injected as the stage does, outside any engine.
class PresentationTest : public ActorStageTest {
protected:
    // The base fixture comes first, as it sets up the server whose catalogue is filled here.
    // Nothing is started yet, so each test can still write the profile.
    void SetUp() override {
        ActorStageTest::SetUp();
        Skin("noah_bob", "Noah", "hair", "hair/bob");
        Skin("noah_long", "Noah", "hair", "hair/long");
        Skin("noah_hoodie", "Noah", "top", "top/hoodie");
        Skin("noah_blazer", "Noah", "top", "top/blazer");
        Skin("noah_boots", "Noah", "shoes", "shoes/boots"); // the rig has no such skin
        Skin("ava_long", "Ava", "hair", "hair/long");
    }

    void Skin(const std::string& id, const std::string& character, const std::string& type,
              const std::string& spineSkin) {
        // The catalogue entry has to exist before the next line looks it up by id to give it its
        // skeleton skin.
        server.catalogue.Skin(id, character, type);
        server.catalogue.config.skins.At(id).spineSkin = spineSkin;
    }

    // Starts Noah from an empty record and adds the skins in list order, which is the order the
    // tests expect back from Current(). A test that never calls this leaves him without a record
    // at all, which is a case of its own.
    void Apply(std::initializer_list<std::pair<std::string, std::string>> skins) {
        auto& applied = server.profile.appliedSkins.Set("Noah", {});
        for (const auto& [type, skin] : skins) {
            applied.skins.Set(type, skin);
        }
    }

    // Pumps until the load is done, builds the item under the container, and only then releases
    // the loaded template. The instance is used long after that release.
    QQuickItem* Instantiate(const std::string& address) {
        auto load = assets.LoadAsync(address, assets::AssetKind::Template);
        Until([&load] { return load.IsDone(); });
        auto loaded = std::dynamic_pointer_cast<assets::Template>(load.Result());
        QQuickItem* instance = scene.Instantiate(loaded->Component(), stage, container);
        assets::Release(*loaded);
        return instance;
    }

    // Builds and attaches the character on the first call and returns the same controller
    // afterwards. The extra frame lets the new item settle before anything is read from it.
    GenericController& Noah() {
        if (_noah == nullptr) {
            _noah = scene::FindComponent<GenericController>(Instantiate("Characters/Noah"));
            _noah->Attach(behaviour);
            Frames(1);
        }
        return *_noah;
    }
    skeleton::AnimatedSkeleton& Figure() {
        return *Noah().property("skeleton").value<skeleton::SkeletonItem*>()->Figure();
    }
    Skins Current() { return Noah().Customizator()->Current(); }
    /// The picture that the figure's slot shows now, or none.
    std::string Shows(const std::string& slot) {
        const int index = Figure().Pose().Data().FindSlot(slot);
        const skeleton::Attachment* shown = Figure().Pose().SlotAttachment(index);
        return shown != nullptr ? Figure().Pose().Data().images[static_cast<std::size_t>(shown->image)].name : "";
    }

    // Call it after the profile is filled. Later changes to the running state go through
    // server.Live() or the server's skin calls, as server.profile is only the starting point.
    void Start() {
        server.Start();
        Noah();
    }

    // The task is not awaited, so a fade is still under way when this returns. The skins, in
    // contrast, are already on: tests read them straight after the call, with no frame between.
    void Show(bool visible) { base::Forget(behaviour.ChangeVisibility(visible, {}, {})); }

    script::GenericActorView behaviour{"Noah"};

private:
    GenericController* _noah = nullptr;
};

TEST_F(PresentationTest, TheAppliedSkinsGoOnAtTheFirstShowingCombinedInProfileOrder) {
    Apply({{"top", "noah_hoodie"}, {"shoes", ""}, {"hair", "noah_long"}});
    Start();
    EXPECT_EQ(Shows("top"), "blazer"); // the rig's own look until then
    EXPECT_EQ(Current(), Skins{});
    Show(true);
    EXPECT_EQ(Figure().Pose().CurrentSkin().Name(), "custom-Noah");
    EXPECT_EQ(Current(), (Skins{{"top", "noah_hoodie"}, {"hair", "noah_long"}})); // the empty type left out
    EXPECT_EQ(Shows("top"), "hoodie");
    EXPECT_EQ(Shows("hair-back"), "long-back");

    server.Live().appliedSkins.At("Noah").skins.Set("top", "noah_blazer");
    Show(false);
    Show(true); // only the first showing reads the profile
    EXPECT_EQ(Shows("top"), "hoodie");
}

TEST_F(PresentationTest, PreviewsReplaceTheirTypeInPlaceUntilATypeIsPickedOrASkinApplied) {
    Apply({{"top", "noah_blazer"}});
    server.profile.inventory.emplace().availableSkins.Set("Noah", {}).skins = {"noah_blazer", "noah_hoodie"};
    Start();
    Show(true);
    // The steps build on one another, so their order matters. The hair preview is appended behind
    // the applied top, and the hoodie then takes the blazer's place in front of it. Picking the
    // hair category drops both previews, the top one too, which leaves the applied blazer alone.
    const struct {
        std::function<base::Task<>()> step;
        Skins skins;
        std::string top;
    } steps[] = {
        {[this] { return server.server.SelectSkin("noah_long", "Noah"); },
         {{"top", "noah_blazer"}, {"hair", "noah_long"}},
         "blazer"},
        {[this] { return server.server.SelectSkin("noah_hoodie", "Noah"); },
         {{"top", "noah_hoodie"}, {"hair", "noah_long"}},
         "hoodie"},
        {[this] { return server.server.SelectSkin("ava_long", "Ava"); }, // another character's preview
         {{"top", "noah_hoodie"}, {"hair", "noah_long"}},
         "hoodie"},
        {[this] { return server.server.SelectSkinCategory("hair", "Noah"); }, {{"top", "noah_blazer"}}, "blazer"},
        {[this] { return server.server.SelectSkin("noah_hoodie", "Noah"); }, {{"top", "noah_hoodie"}}, "hoodie"},
        {[this]() -> base::Task<> { co_await server.server.ApplySkin("noah_hoodie", "Noah"); },
         {{"top", "noah_hoodie"}},
         "hoodie"},
        {[this]() -> base::Task<> { co_await server.server.TakeOffSkin("noah_hoodie", "Noah"); },
         {},
         "blazer"}, // the rig's own top
    };
    int index = 0;
    for (const auto& step : steps) {
        // Each step is awaited to its end, so the skins and the pose can be compared at once.
        Await(step.step());
        EXPECT_EQ(Current(), step.skins) << "step " << index;
        EXPECT_EQ(Shows("top"), step.top) << "step " << index;
        ++index;
    }
}

TEST_F(PresentationTest, APreviewBeforeTheFirstShowingCombinesOnlyThePreviewedSkins) {
    Apply({{"top", "noah_hoodie"}});
    Start();
    // No showing has happened yet, so the applied hoodie has not been read from the profile. The
    // combination holds the hair alone, and the top stays the rig's blazer.
    Await(server.server.SelectSkin("noah_long", "Noah"));
    EXPECT_EQ(Current(), (Skins{{"hair", "noah_long"}}));
    EXPECT_EQ(Shows("top"), "blazer");
    EXPECT_EQ(Shows("hair-front"), "long-front");
}

TEST_F(PresentationTest, SkinsTheCatalogueOrTheSkeletonLacksAreLoggedAndLeftOut) {
    Apply({{"top", "noah_gone"}, {"shoes", "noah_boots"}, {"hair", "noah_long"}});
    Start();
    // The capture must exist before the showing, because both messages are logged while the skins
    // go on.
    LogCapture log;
    Show(true);
    // The two failures drop out at different points. A skin unknown to the catalogue never enters
    // the current set, while one that only the skeleton lacks stays in the set and merely adds
    // nothing to the look.
    EXPECT_EQ(Current(), (Skins{{"shoes", "noah_boots"}, {"hair", "noah_long"}}));
    EXPECT_EQ(Shows("hair-back"), "long-back");
    EXPECT_NE(log.Text().find("[CharacterCustomizator::UpdateAppliedSkins] failed to find skin by id: noah_gone"),
              std::string::npos);
    EXPECT_NE(log.Text().find("Cant find spine skin shoes/boots for character Noah"), std::string::npos);
}

TEST_F(PresentationTest, ACharacterWithoutAppliedSkinsKeepsItsLookWithAWarning) {
    Start();
    LogCapture log;
    Await(server.server.SelectSkin("noah_long", "Noah"));
    Show(true);
    // The preview made before the showing survives it, although the profile had nothing to offer.
    EXPECT_EQ(Current(), (Skins{{"hair", "noah_long"}}));
    EXPECT_NE(log.Text().find("Can't find skins for character: Noah"), std::string::npos);
}

TEST_F(PresentationTest, ACharacterFadesInOverASecondAndAShowCutShortByAHideEndsHidden) {
    Start();
    GenericController& noah = Noah();
    Show(true);
    Seconds(0.5);
    // Half of a one-second fade gives an alpha of 0.5; the tolerance allows for time moving in
    // whole frames.
    EXPECT_NEAR(noah.CurrentAlpha(), 0.5, 0.05);
    EXPECT_TRUE(noah.Object()->isVisible());
    // Brings the total to 1.05 seconds, just past the end of the fade.
    Seconds(0.55);
    EXPECT_FLOAT_EQ(noah.CurrentAlpha(), 1);

    Show(false);
    Show(true);
    Show(false); // the hide starts from alpha 1; the cancelled show writes its 1 once more
    Frames(1);
    EXPECT_GT(noah.CurrentAlpha(), 0.95);
    Seconds(1.05);
    EXPECT_FLOAT_EQ(noah.CurrentAlpha(), 0);
    EXPECT_FALSE(noah.Object()->isVisible());

    Show(false); // already transparent: nothing starts
    // Made visible by hand as a probe: a hide that had started would switch the item off again at
    // its end.
    noah.Object()->setVisible(true);
    Frames(2);
    EXPECT_TRUE(noah.Object()->isVisible());
}

TEST_F(PresentationTest, ABackgroundFadesOverTwoSecondsAndRefusesTheAlphaItHas) {
    Start();
    auto* lobby = scene::FindComponent<GenericBackgroundController>(Instantiate("Backgrounds/Lobby"));
    // The log lines name the background by its object name, so it is set before the first
    // visibility change.
    lobby->Object()->setObjectName("Lobby");
    lobby->Attach(behaviour);
    LogCapture log;
    // The lobby starts at alpha 0, which is what a hide asks for, so the request is logged and
    // then refused.
    Show(false);
    EXPECT_NE(log.Text().find("Changed visibility:False for character Lobby"), std::string::npos);
    EXPECT_NE(log.Text().find("We can't change visibility for character:Lobby"), std::string::npos);
    lobby->Object()->setVisible(false);
    Show(true);
    EXPECT_TRUE(lobby->Object()->isVisible());
    Seconds(1);
    // One second of two gives half the alpha, where a character would already be fully shown.
    EXPECT_NEAR(lobby->CurrentAlpha(), 0.5, 0.05);
    Seconds(1.05);
    EXPECT_FLOAT_EQ(lobby->CurrentAlpha(), 1);
}

TEST_F(PresentationTest, AnEmotionCrossFadesTheLayersAndAnUnknownOneGoesToTheFirst) {
    Start();
    skeleton::Animator& layers = Figure().Layers();
    behaviour.AppearanceChanged.Emit("happy");
    // At eight units a second, 0.15 seconds allow a change of 1.2, more than the full step from 0
    // to 1, so both weights have arrived.
    Seconds(0.15); // eight layer-weight units a second
    EXPECT_FLOAT_EQ(layers.LayerWeight(0), 0);
    EXPECT_FLOAT_EQ(layers.LayerWeight(1), 1);
    Seconds(1); // that cross-fade has ended

    // No emotion has this name, so the choice falls back to the first layer.
    behaviour.AppearanceChanged.Emit("Grumpy");
    Seconds(0.15);
    EXPECT_FLOAT_EQ(layers.LayerWeight(0), 1);
    EXPECT_FLOAT_EQ(layers.LayerWeight(1), 0);
    // A layer outside the change is raised by hand to see whether the cross-fade still runs: while
    // it does, the weight is pulled down again within two frames.
    layers.SetLayerWeight(2, 1);
    Frames(2);
    EXPECT_LT(layers.LayerWeight(2), 1); // the cross-fade runs for a second
    Seconds(1);
    layers.SetLayerWeight(2, 1);
    Frames(2);
    EXPECT_FLOAT_EQ(layers.LayerWeight(2), 1); // and then stops

    CharacterData empty;
    EXPECT_THROW(
        {
            try {
                empty.GetAnimation("happy");
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Animated Emotions Data is empty.");
                // Thrown on so that the outer check sees the exception too: the inner block tests
                // its text, the outer one its type.
                throw;
            }
        },
        std::runtime_error);
}

} // namespace
} // namespace story::testing
