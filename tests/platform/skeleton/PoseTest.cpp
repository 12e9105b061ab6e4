/*
 * Checks how loaded data becomes a pose: bone transforms, skins, animation keys, layers and
 * tracks. Sampling tests apply one Animation to a fresh Skeleton, while the skin, layer and track
 * tests go through AnimatedSkeleton. There an Update starts again from the setup pose, blends the
 * layers in order by weight and then applies the tracks over them. Changes to weights and tracks
 * show in the pose after the next Update, so the tests call it with 0 seconds to pose again
 * without moving the clocks; SetSkins shows at once.
 */
#include "TestSkeleton.h"
#include "platform/skeleton/AnimatedSkeleton.h"

#include <cmath>
#include <gtest/gtest.h>

namespace skeleton {
namespace {

using test::Load;
using test::SmallSkeleton;

// Rotations pass through sine and cosine, so exact equality would be too strict. Floats near 300
// degrees lie about 3e-5 apart, so the tolerance still leaves only a few steps there.
constexpr float Tolerance = 1e-4f;

// A failure is reported at the lines in this helper, not at the caller's line.
void ExpectPoint(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
}

TEST(SkeletonPose, ChildrenComposeParentTransforms) {
    // The world transforms are read straight away, so the constructor has to compute them.
    Skeleton skeleton(Load(SmallSkeleton()));
    // root at (1, 0); arm 2 along it, turned a quarter; hand 1 along the arm and stretched twice along its own x.
    ExpectPoint(skeleton.Bones()[0].world.Apply({0, 0}), {1, 0});
    // The arm starts at (1, 0) + (2, 0) = (3, 0), and its quarter turn takes the local point (1,
    // 0) to (0, 1), which gives (3, 1).
    ExpectPoint(skeleton.Bones()[1].world.Apply({1, 0}), {3, 1});
    ExpectPoint(skeleton.Bones()[2].world.Apply({0, 0}), {3, 1});
    // The hand's own scale makes the unit step 2 long, and the arm's turn points it up: (3, 1) +
    // (0, 2).
    ExpectPoint(skeleton.Bones()[2].world.Apply({1, 0}), {3, 3});

    // Writing a local field leaves the world transforms stale until UpdateWorldTransforms runs.
    // The half turn is about the root's own position (1, 0): the hand's offset (2, 1) becomes (-2,
    // -1) and lands on (-1, -1).
    skeleton.Bones()[0].rotation = 180;
    skeleton.UpdateWorldTransforms();
    ExpectPoint(skeleton.Bones()[2].world.Apply({0, 0}), {-1, -1});
}

TEST(SkeletonSkins, LaterSkinsWinAndTheDefaultSkinFillsIn) {
    const auto data = Load(SmallSkeleton());
    const int hair = data->FindSlot("hair");
    const int body = data->FindSlot("body");
    const int imageA = 0;
    const int imageB = 1;
    AnimatedSkeleton figure(data);

    // The return value lists the names that were not found, so an empty list means that both skins
    // were applied.
    EXPECT_EQ(figure.SetSkins({"short", "long"}), std::vector<std::string>{});
    EXPECT_EQ(figure.Pose().SlotAttachment(hair)->image, imageA);
    // The image alone would not prove which hair is shown, since the default one uses image a as
    // well. The long hair spans -1.5 to 1.5, so its width tells them apart.
    EXPECT_NEAR(figure.Pose().SlotAttachment(hair)->vertices[1].x, 1.5f, Tolerance); // the long hair is 3 wide
    EXPECT_EQ(figure.Pose().SlotAttachment(body)->image, imageB);

    // With the order reversed, the short hair now wins. The second argument becomes the name of
    // the combined skin.
    figure.SetSkins({"long", "short"}, "custom-hero");
    EXPECT_EQ(figure.Pose().CurrentSkin().Name(), "custom-hero");
    EXPECT_EQ(figure.Pose().SlotAttachment(hair)->image, imageB);
    EXPECT_EQ(figure.Pose().SlotAttachment(body)->image, imageB); // only "long" has a body; it stays

    // An unknown name is reported and skipped while the others still apply. The new list replaces
    // the earlier one, so the body from "long" is gone.
    EXPECT_EQ(figure.SetSkins({"short", "missing"}), std::vector<std::string>{"missing"});
    EXPECT_EQ(figure.Pose().SlotAttachment(hair)->image, imageB);
    EXPECT_EQ(figure.Pose().SlotAttachment(body)->image, imageA); // from the default skin
    // Only the entry from "short" is counted: default attachments are found as a fallback, not
    // copied into the combined skin.
    EXPECT_EQ(figure.Pose().CurrentSkin().Size(), 1u);
}

TEST(SkeletonSkins, SettingSkinsPutsSlotsBackToTheSetupPose) {
    AnimatedSkeleton figure(Load(SmallSkeleton()));
    const int glow = figure.Pose().Data().FindSlot("glow");
    // The slot is disturbed by hand, as an animation could do. "short" dresses only the hair, so
    // the reset has to reach slots that the new skin does not touch.
    figure.Pose().Slots()[glow].attachment = nullptr;
    figure.Pose().Slots()[glow].colour = {0, 0, 0, 0};
    figure.SetSkins({"short"});
    ASSERT_NE(figure.Pose().Slots()[glow].attachment, nullptr);
    EXPECT_EQ(*figure.Pose().Slots()[glow].attachment, "glow");
    EXPECT_EQ(figure.Pose().Slots()[glow].colour, Colour{});
}

struct Sample {
    const char* animation;
    float time;
    bool loop;
    float expected;
};

// Picks out the one property that the named animation drives. A name not listed here falls through
// to the alpha of slot 1, which is meant for "fade".
float Sampled(const SkeletonData& data, const Skeleton& skeleton, const char* animation) {
    const std::string name = animation;
    if (name == "slide") {
        // Translation keys are offsets from the setup position, so that position is taken off
        // before comparing.
        return skeleton.Bones()[1].x - data.bones[1].x;
    }
    if (name == "spin") {
        return skeleton.Bones()[0].rotation;
    }
    if (name == "grow") {
        return skeleton.Bones()[2].scaleX;
    }
    return skeleton.Slots()[1].colour.a;
}

TEST(SkeletonAnimation, SamplesKeysByTheirCurves) {
    const auto data = Load(SmallSkeleton());
    // The smooth sample at 2.5 s lies between the keys at 2 s and 4 s, so t is 0.5 / 2 = 0.25. The
    // curve gives 0.15625 there, and going from 4 to 8 yields 4.625.
    const Sample samples[] = {
        {"slide", 0.5f, false, 1.0f},                                       // linear, half way
        {"slide", 1.5f, false, 2.0f},                                       // stepped holds until the next key
        {"slide", 2.5f, false, 4.0f + 4.0f * (0.25f * 0.25f * (3 - 0.5f))}, // smooth: 3t^2 - 2t^3 at t = 0.25
        {"slide", 3.0f, false, 6.0f},                                       // smooth is symmetric about the middle
        {"slide", 9.0f, false, 8.0f},                                       // held at the end
        {"slide", 5.0f, true, 2.0f},                                        // wraps to 1
        {"slide", -1.0f, true, 6.0f},                                       // wraps backwards to 3
        {"spin", 0.75f, false, 270.0f},     // keys are plain numbers: a key can turn past half a turn
        {"grow", 0.5f, false, 2.0f * 2.0f}, // scale keys multiply the setup scale of 2
        {"fade", 0.25f, false, 0.75f},
    };
    for (const auto& sample : samples) {
        // A fresh skeleton for each sample, so that no value from an earlier animation is left in
        // the pose.
        Skeleton skeleton(data);
        data->FindAnimation(sample.animation)->Apply(skeleton, sample.time, sample.loop, 1.0f);
        const float value = Sampled(*data, skeleton, sample.animation);
        EXPECT_NEAR(value, sample.expected, Tolerance) << sample.animation << " at " << sample.time;
    }
}

TEST(SkeletonAnimation, AttachmentKeysSwitchAndEmptySlots) {
    const auto data = Load(SmallSkeleton());
    const Animation& sparkle = *data->FindAnimation("sparkle");
    EXPECT_FLOAT_EQ(sparkle.duration, 3.0f);
    // The animation lasts 3 s, so a looped 4 s wraps to 1 s and shows "spark" again. A name cannot
    // be mixed, so weight decides: from 0.5 up the key applies, while at 0.49 the setup "glow"
    // stays.
    const struct {
        float time;
        float weight;
        const char* expected; // null: the slot is empty
    } cases[] = {{0.5f, 1, "glow"},  {1.0f, 1, "spark"},    {2.5f, 1, nullptr},
                 {4.0f, 1, "spark"}, {1.5f, 0.5f, "spark"}, {1.5f, 0.49f, "glow"}};
    for (const auto& c : cases) {
        Skeleton skeleton(data);
        sparkle.Apply(skeleton, c.time, true, c.weight);
        const std::string* shown = skeleton.Slots()[2].attachment;
        if (c.expected == nullptr) {
            EXPECT_EQ(shown, nullptr) << c.time;
        } else {
            ASSERT_NE(shown, nullptr) << c.time;
            EXPECT_EQ(*shown, c.expected) << c.time << " weight " << c.weight;
        }
    }
}

TEST(SkeletonLayers, LayersBlendInOrderByWeight) {
    AnimatedSkeleton figure(Load(SmallSkeleton()));
    Animator& layers = figure.Layers();
    ASSERT_EQ(layers.LayerCount(), 2);
    EXPECT_EQ(layers.FindLayer("over"), 1);
    EXPECT_FLOAT_EQ(layers.LayerWeight(0), 1.0f); // the first layer starts at full weight unless the file says

    // Each layer moves the result so far towards its own target by its weight. With weights 1 and
    // 0.5 the base gives 100, and the upper layer goes half way from there to 120, which is 110.
    // With 0 and 0.25 it goes a quarter of the way from 90 to 120, which is 97.5.
    const struct {
        float base;
        float over;
        float rotation; // setup 90 + blend of 10 (base) and 30 (over)
    } cases[] = {{1, 0.5f, 110}, {1, 0, 100}, {1, 1, 120}, {0, 1, 120}, {0, 0.25f, 97.5f}, {0.5f, 0, 95}};
    for (const auto& c : cases) {
        layers.SetLayerWeight(0, c.base);
        layers.SetLayerWeight(1, c.over);
        figure.Update(0.0f);
        EXPECT_NEAR(figure.Pose().Bones()[1].rotation, c.rotation, Tolerance) << c.base << " " << c.over;
    }

    // Blending turns the short way: 170 and -170 from the setup pose of 90 meet at 270, not at 90.
    auto json = SmallSkeleton();
    // The targets are 90 + 170 = 260 and 90 - 170 = -80, which is the same direction as 280. The
    // short way between them is 20 degrees with 270 in the middle; averaging the raw numbers would
    // give 90.
    json["animations"]["turn"]["bones"]["arm"]["rotate"][0]["angle"] = 170;
    json["animations"]["turnMore"]["bones"]["arm"]["rotate"][0]["angle"] = -170;
    AnimatedSkeleton opposed(Load(json));
    opposed.Layers().SetLayerWeight(1, 0.5f);
    opposed.Update(0.0f);
    // The remainder measures the distance to the nearest full turn, so 270 and -90 both pass.
    EXPECT_NEAR(std::remainder(opposed.Pose().Bones()[1].rotation - 270.0f, 360.0f), 0.0f, Tolerance);

    // A weight set at run time is clamped to 1, whereas the reader refuses a file with a weight
    // above 1.
    layers.SetLayerWeight(1, 7.0f);
    EXPECT_FLOAT_EQ(layers.LayerWeight(1), 1.0f);
    EXPECT_THROW(layers.SetLayerWeight(2, 1.0f), std::out_of_range);
    EXPECT_THROW(layers.LayerWeight(-1), std::out_of_range);
}

TEST(SkeletonLayers, LayerClocksRunAndTracksOverrideLayers) {
    AnimatedSkeleton figure(Load(SmallSkeleton()));
    figure.Layers().SetLayerWeight(1, 1.0f);
    figure.Update(1.5f);
    EXPECT_EQ(*figure.Pose().Slots()[2].attachment, "spark"); // the over layer's sparkle is 1.5 s in

    figure.Tracks().SetAnimation(0, "slide", false);
    // Track clocks start when the animation is set, not with the layers. After the next half
    // second "slide" has moved x by 1, and "spin", at 360 degrees per second, has reached 180.
    figure.Tracks().SetAnimation(1, "spin", true);
    figure.Update(0.5f);
    EXPECT_NEAR(figure.Pose().Bones()[1].x, 2 + 1, Tolerance);
    EXPECT_NEAR(figure.Pose().Bones()[1].rotation, 120, Tolerance); // the tracks key no arm rotation
    EXPECT_NEAR(figure.Pose().Bones()[0].rotation, 180, Tolerance);

    // Clearing only drops the track's animation. The following Update rebuilds the pose without
    // it, which brings x back to its setup value of 2.
    figure.Tracks().ClearTrack(0);
    figure.Update(0.0f);
    EXPECT_NEAR(figure.Pose().Bones()[1].x, 2, Tolerance);
    EXPECT_EQ(figure.Tracks().Current(0), nullptr);
    EXPECT_EQ(figure.Tracks().Current(1)->name, "spin");
}

TEST(SkeletonLayers, TracksRefuseWhatDoesNotExist) {
    AnimatedSkeleton figure(Load(SmallSkeleton()));
    try {
        figure.Tracks().SetAnimation(0, "dance", true);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "small.json: no animation named \"dance\"");
    }
    // Valid tracks end at MaxTracks - 1. The animation exists, so only the track number can cause
    // the error.
    EXPECT_THROW(figure.Tracks().SetAnimation(AnimationState::MaxTracks, "turn", true), std::invalid_argument);
    EXPECT_THROW(figure.Tracks().ClearTrack(-1), std::invalid_argument);
}

} // namespace
} // namespace skeleton
