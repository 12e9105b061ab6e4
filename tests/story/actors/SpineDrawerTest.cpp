/*
 * Tests the drawer that renders an actor's skeleton into a texture, without a real graphics
 * device. A recording device hands out ids and counts executions, a pool built on it supplies the
 * textures, and a stub renderer notes each texture that the drawer passes on. The fixture builds a
 * controller from a template and hangs it under a bare transform in place of an actor. The tests
 * then change the canvas, the scale or the mesh, draw again, and compare textures, counts and the
 * recorded commands.
 */
#include "story/actors/SpineDrawer.h"

#include "ActorTestSupport.h"
#include "platform/assets/Template.h"
#include "story/actors/IActorRenderDevice.h"
#include "story/actors/RenderCanvas.h"
#include "story/actors/SpineController.h"
#include "story/actors/SpineSkeleton.h"

#include <limits>
#include <variant>

namespace story::testing {
namespace {

/// Hands out texture ids and counts what it is asked to do.
class RecordingDevice final : public IActorRenderDevice {
public:
    // Render textures and pictures draw their ids from one counter, so no two of them share an id
    // and a mix-up would show in the comparisons.
    skeleton::RenderTexture CreateRenderTexture(int width, int height) override { return {nextId++, width, height}; }
    void DestroyRenderTexture(const skeleton::RenderTexture&) override {}
    // One execution stands for one redraw; the commands themselves are read from the drawer's
    // buffer.
    void Execute(const skeleton::CommandBuffer&) override { ++executed; }
    skeleton::TextureId CreateImageTexture(const QImage&) override { return nextId++; }
    void DestroyImageTexture(skeleton::TextureId texture) override { destroyedPictures.push_back(texture); }

    skeleton::TextureId nextId = 1;
    int executed = 0;
    std::vector<skeleton::TextureId> destroyedPictures;
};

/// Takes the main texture it is given; the rest it ignores.
class TextureCatcher final : public script::ITransitionalRenderer {
public:
    // The transitions finish at once, so nothing that awaits them is held up.
    base::Task<> FadeTo(double, script::Transition, base::CancellationToken) override { co_return; }
    script::Color TintColor() const override { return {}; }
    void SetTintColor(script::Color) override {}
    base::Task<> Blur(double, script::Transition, base::CancellationToken) override { co_return; }
    script::LookDirection GetLookDirection(script::LookDirection baked) const override { return baked; }
    void SetLookDirection(script::LookDirection, script::LookDirection) override {}
    base::Task<> ChangeLookDirection(script::LookDirection, script::LookDirection, script::Transition,
                                     base::CancellationToken) override {
        co_return;
    }
    // Each call is kept, so the length of the list tells how often the drawer announced a texture
    // and the last entry which one is current.
    void SetMainTexture(std::uint64_t id) override { textures.push_back(id); }
    std::vector<std::uint64_t> textures;
};

class SpineDrawerTest : public ActorStageTest {
protected:
    /// Instantiates the template at an address, as the actors do, and finds its controller.
    SpineController& Controller(const std::string& address) {
        auto load = assets.LoadAsync(address, assets::AssetKind::Template);
        Until([&load] { return load.IsDone(); });
        auto loaded = std::dynamic_pointer_cast<assets::Template>(load.Result());
        QQuickItem* instance = scene.Instantiate(loaded->Component(), stage);
        // The part behind the slash becomes the object name, so "Characters/Ava" gives "Ava". The
        // name of the drawer's buffer is checked against it.
        instance->setObjectName(QString::fromStdString(address.substr(address.find('/') + 1)));
        assets::Release(*loaded);
        auto* controller = scene::FindComponent<SpineController>(instance);
        EXPECT_NE(controller, nullptr);
        // The bare transform takes the actor's place, so moving it moves the template.
        controller->Transform().SetParent(&actor, true);
        return *controller;
    }

    ActorTransform actor;
    RecordingDevice device;
    // Built on the device, so it has to be declared after it; members are destroyed in reverse
    // order, which takes the pool down first.
    skeleton::RenderTexturePool pool{device};
    TextureCatcher renderer;
};

TEST_F(SpineDrawerTest, TheTextureFollowsTheCanvasPixelSizeAndIsKeptWhileItRoundsTheSame) {
    SpineController& controller = Controller("Characters/Ava");
    SpineDrawer drawer(controller, device, pool);
    // One drawer goes through all the rows, and each is compared with the row before. 4.01 by 25
    // is 100.25 and gives 100, as do 4.0 by 25 and 2.0 by 50, so the texture stays. 4.1 by 25 is
    // about 102.5 and gives 102, which calls for another one.
    const struct {
        QSizeF canvas;
        float pixelsPerUnit = 0;
        skeleton::PixelSize size;
        bool sameTexture = false;
    } steps[] = {
        {{4.01, 5}, 25, {100, 125}, false},   {{4.0, 5}, 25, {100, 125}, true}, // rounds to the same size
        {{2.0, 2.5}, 50, {100, 125}, true}, // so does another canvas at another scale
        {{4.1, 5}, 25, {102, 125}, false},    {{201, 250}, 0.5, {100, 125}, false}, // 100.5 pixels round to even
        {{203, 250}, 0.5, {102, 125}, false},                                       // 101.5 too
    };
    std::optional<skeleton::RenderTexture> previous;
    for (const auto& step : steps) {
        controller.Canvas()->SetSize(step.canvas);
        drawer.DrawTo(renderer, step.pixelsPerUnit);
        ASSERT_TRUE(drawer.Texture());
        EXPECT_EQ(drawer.Texture()->width, step.size.width) << step.canvas.width();
        EXPECT_EQ(drawer.Texture()->height, step.size.height) << step.canvas.width();
        // The first row has nothing to be compared with, so its flag is not read.
        if (previous) {
            EXPECT_EQ(drawer.Texture()->id == previous->id, step.sameTexture) << step.canvas.width();
        }
        EXPECT_EQ(renderer.textures.back(), drawer.Texture()->id);
        previous = drawer.Texture();
    }
    EXPECT_EQ(renderer.textures.size(), 4u); // the renderer hears only of new textures
    EXPECT_EQ(pool.InUseCount(), 1u);        // replaced ones went back to the pool
    // Gives the current texture back to the pool and destroys the uploaded pictures, one for each
    // image of the skeleton.
    drawer.Dispose();
    EXPECT_EQ(pool.InUseCount(), 0u);
    EXPECT_EQ(device.destroyedPictures.size(), controller.SkeletonRenderer()->Data()->images.size());
}

TEST_F(SpineDrawerTest, ARedrawClearsTheTextureAndFramesTheCanvasAroundTheTemplate) {
    SpineController& controller = Controller("Characters/Ava");
    SpineDrawer drawer(controller, device, pool);
    // Moved after the drawer was made, so the frame below has to follow the actor's present
    // position.
    actor.localPosition = {2, 1};
    EXPECT_FLOAT_EQ(controller.Transform().localPosition.y, 4.0f); // lifted by half the canvas height
    EXPECT_TRUE(controller.SkeletonRenderer()->ForcedRenderingOff());
    EXPECT_EQ(drawer.Buffer().Name(), "spine actor Ava");

    drawer.DrawTo(renderer, 10);
    EXPECT_EQ(device.executed, 1);
    // The order is fixed: target, clear, projection, then the meshes. The asserted size covers
    // these three and at least one mesh, which makes the indices below valid.
    const auto& commands = drawer.Buffer().Commands();
    ASSERT_GE(commands.size(), 4u);
    EXPECT_EQ(std::get<skeleton::CommandBuffer::SetRenderTarget>(commands[0]).texture, drawer.Texture());
    const auto& clear = std::get<skeleton::CommandBuffer::ClearTarget>(commands[1]);
    EXPECT_TRUE(clear.depth && clear.colour);
    // Fully transparent, so nothing of an earlier frame remains and the scene behind the actor
    // shows through.
    EXPECT_EQ(clear.clearColour, (skeleton::Colour{0, 0, 0, 0}));
    // The canvas of 6 x 8 units, shifted 4 up from the template at (2, 1 + 4), at 10 pixels per unit.
    constexpr float Far = std::numeric_limits<float>::max();
    // The middle of the canvas is at 2 units across and 5 + 4 up, which is 20 and 90 pixels. Half
    // of 6 by 8 units is 30 by 40 pixels to each side. The widest possible depth range keeps any
    // part from being cut off by its depth.
    EXPECT_EQ(std::get<skeleton::CommandBuffer::SetProjection>(commands[2]).projection,
              skeleton::Matrix4::Orthographic(20 - 30, 20 + 30, 90 - 40, 90 + 40, -Far, Far));
    const SpineSkeleton& figure = *controller.SkeletonRenderer();
    std::size_t drawn = 0;
    // All that follows the projection must be mesh draws; std::get throws if another command turns
    // up.
    for (std::size_t i = 3; i < commands.size(); ++i) {
        const auto& draw = std::get<skeleton::CommandBuffer::DrawMesh>(commands[i]);
        EXPECT_EQ(draw.mesh, &figure.SharedMesh());
        EXPECT_EQ(draw.material->texture, figure.SharedMaterials()[static_cast<std::size_t>(draw.subMesh)].texture);
        EXPECT_FLOAT_EQ(draw.matrix.At(0, 3), 20.0f); // the template's position in pixels
        // The template stands at 1 + 4 units, hence 50 pixels. The canvas shift moves the frame,
        // not the figure.
        EXPECT_FLOAT_EQ(draw.matrix.At(1, 3), 50.0f);
        EXPECT_FLOAT_EQ(draw.matrix.At(0, 0), 10.0f);
        ++drawn;
    }
    // One draw for each material, so no part of the figure is skipped or drawn twice.
    EXPECT_EQ(drawn, figure.SharedMaterials().size());
    EXPECT_GT(drawn, 3u);
}

TEST_F(SpineDrawerTest, ADisabledMeshIsNotRedrawnAndKeepsItsLastTexture) {
    SpineController& controller = Controller("Backgrounds/Street");
    SpineDrawer drawer(controller, device, pool);
    drawer.DrawTo(renderer, 20);
    const auto texture = drawer.Texture();
    controller.SkeletonRenderer()->SetMeshEnabled(false);
    // At 20 pixels per unit this canvas measures 60 by 60 pixels. No texture of that size is
    // fetched while the mesh is off.
    controller.Canvas()->SetSize({3, 3});
    drawer.DrawTo(renderer, 20);
    EXPECT_EQ(device.executed, 1);
    EXPECT_EQ(drawer.Texture(), texture);
    EXPECT_EQ(renderer.textures.size(), 1u);
}

} // namespace
} // namespace story::testing
