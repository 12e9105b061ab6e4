/*
 * Checks the drawing path by reading recorded commands instead of pixels: texture sizes and
 * pooling, the projection, the command buffer and the drawer built on them. RecordingDevice hands
 * out numbered textures and notes which are destroyed, so reuse by the pool can be seen from ids
 * and counts. The drawer draws a tinted figure into a pooled texture and then shows that on the
 * surface, while an opaque white figure goes straight to the surface. Draw commands point to their
 * material and property block, so these must live as long as the recorded commands are used.
 */
#include "platform/skeleton/CommandBuffer.h"
#include "platform/skeleton/RenderTexturePool.h"
#include "platform/skeleton/SkeletonDrawer.h"

#include <gtest/gtest.h>
#include <limits>

namespace skeleton {
namespace {

// Does no rendering. Ids are never handed out twice, so an equal id proves that the pool reused a
// texture rather than making one.
class RecordingDevice final : public IRenderDevice {
public:
    RenderTexture CreateRenderTexture(int width, int height) override {
        ++created;
        return {nextId++, width, height};
    }
    void DestroyRenderTexture(const RenderTexture& texture) override { destroyed.push_back(texture.id); }
    void Execute(const CommandBuffer&) override {}

    // Starts at 1 because the drawer treats a picture with texture id 0 as missing.
    TextureId nextId = 1;
    int created = 0;
    std::vector<TextureId> destroyed;
};

TEST(RenderTextureSize, RoundsHalvesToEven) {
    // 4.01 * 25 is 100.25 and rounds to 100. The halves go to the even neighbour: 100.5 to 100,
    // 101.5 to 102 and 99.5 to 100. By that rule 0.5 would become 0, so the result is raised to 1.
    const struct {
        double width = 0;
        double height = 0;
        PixelSize expected;
    } cases[] = {
        {4.01 * 25, 5.0 * 25, {100, 125}},
        {100.5, 101.5, {100, 102}},
        {99.5, 0.5, {100, 1}}, // never below one pixel
        {540.0, 960.0, {540, 960}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RenderTextureSize(c.width, c.height), c.expected) << c.width << " x " << c.height;
    }
}

TEST(RenderTexturePool, ReusesReleasedTexturesOfTheSameSizeOnly) {
    RecordingDevice device;
    {
        // The pool lives in an inner scope, so that its destructor has run by the time the
        // device's list is checked.
        RenderTexturePool pool(device);
        const RenderTexture first = pool.Acquire(100, 125);
        pool.Release(first);
        EXPECT_EQ(pool.Acquire(100, 125), first);
        const RenderTexture other = pool.Acquire(100, 125); // the first is taken again: a new one
        EXPECT_NE(other.id, first.id);
        pool.Release(first);
        // A free texture of 100 x 125 exists, but one pixel of difference rules it out, so a third
        // texture is made.
        const RenderTexture wider = pool.Acquire(101, 125);
        EXPECT_NE(wider.id, first.id);
        EXPECT_EQ(device.created, 3);

        pool.Release(first); // given back twice: ignored
        // A second release must not put the texture on the free list twice, or two users could be
        // given the same one. The next line releases a texture that the pool never handed out,
        // which is ignored as well.
        pool.Release({99, 1, 1});
        EXPECT_EQ(pool.FreeCount(), 1u);
        EXPECT_EQ(pool.InUseCount(), 2u);
        EXPECT_THROW(pool.Acquire(0, 10), std::invalid_argument);
    }
    // Sorted because the order in which the pool destroys its textures is not part of the check.
    // Textures 2 and 3 were still in use, so the pool destroys those along with the free one.
    std::sort(device.destroyed.begin(), device.destroyed.end());
    EXPECT_EQ(device.destroyed, (std::vector<TextureId>{1, 2, 3})); // the pool takes everything with it
}

// Multiplies the matrix by the point (x, y, z, 1) and keeps x and y. There is no division by w,
// which is enough for orthographic and placement matrices but not for a perspective one.
Vec2 Project(const Matrix4& m, float x, float y, float z = 0) {
    return {m.At(0, 0) * x + m.At(0, 1) * y + m.At(0, 2) * z + m.At(0, 3),
            m.At(1, 0) * x + m.At(1, 1) * y + m.At(1, 2) * z + m.At(1, 3)};
}

TEST(Orthographic, MapsTheBoxToClipSpaceEvenWithTheWidestDepthRange) {
    // The distance from -Far to Far overflows a float to infinity. The loop over the entries below
    // fails if an infinity or a NaN gets into the matrix.
    constexpr float Far = std::numeric_limits<float>::max();
    const Matrix4 m = Matrix4::Orthographic(150, 250, -60, 60, -Far, Far);
    EXPECT_EQ(Project(m, 150, -60), (Vec2{-1, -1}));
    EXPECT_EQ(Project(m, 250, 60), (Vec2{1, 1}));
    EXPECT_EQ(Project(m, 200, 0), (Vec2{0, 0}));
    for (float value : m.m) {
        EXPECT_TRUE(std::isfinite(value));
    }
    EXPECT_EQ(m.At(2, 3), 0.0f);
    // The depth scale is about -2 / 6.8e38, or -2.9e-39, below the normal float range. It may be
    // flushed to zero, so zero is accepted as well.
    EXPECT_LE(m.At(2, 2), 0.0f);
}

TEST(CommandBuffer, RecordsInOrderAndRefusesMissingSubMeshes) {
    Mesh mesh;
    mesh.subMeshes.push_back({});
    // The material and the block are named locals because the buffer keeps their addresses, as the
    // pointer checks below show. Temporaries would be gone before the commands are read.
    const Material material{7, BlendMode::Multiply, {}};
    const PropertyBlock block{{1, 1, 1, 0.5f}};
    CommandBuffer buffer("actor Hero");
    buffer.SetRenderTargetTo(RenderTexture{3, 10, 10});
    buffer.ClearRenderTarget(true, true, {0, 0, 0, 0});
    buffer.DrawMeshWith(mesh, Matrix4{}, material, 0, &block);
    // The mesh has one sub-mesh, so index 1 is the first bad one. The error has to come before
    // anything is recorded: the count below stays at 3.
    EXPECT_THROW(buffer.DrawMeshWith(mesh, Matrix4{}, material, 1), std::out_of_range);

    ASSERT_EQ(buffer.Commands().size(), 3u);
    EXPECT_EQ(std::get<CommandBuffer::SetRenderTarget>(buffer.Commands()[0]).texture->id, 3u);
    const auto& draw = std::get<CommandBuffer::DrawMesh>(buffer.Commands()[2]);
    EXPECT_EQ(draw.material, &material);
    EXPECT_EQ(draw.properties, &block);
    // Clearing drops the commands but keeps the buffer's name. The reference to the draw command
    // above is no longer valid after this.
    buffer.Clear();
    EXPECT_TRUE(buffer.Commands().empty());
    EXPECT_EQ(buffer.Name(), "actor Hero");
}

/// A tint that is not opaque white, so the figure is drawn through its texture.
constexpr Colour Faded{1, 1, 1, 0.5f};

// One triangle drawn by two batches, each with its own three indices. The first batch uses image 1
// and the second image 0, so a drawer that picked textures by batch number would be found out. The
// twelve colour bytes are four for each of the three vertices.
Mesh TwoBatches() {
    Mesh mesh;
    mesh.positions = {0, 0, 1, 0, 1, 1};
    mesh.uvs = {0, 0, 1, 0, 1, 1};
    mesh.colours.assign(12, 255);
    mesh.indices = {0, 1, 2, 0, 1, 2};
    mesh.subMeshes = {{1, BlendMode::Normal, 0, 3}, {0, BlendMode::Additive, 3, 3}};
    return mesh;
}

/// A figure of two pictures on a canvas offset from its origin, drawn into a recording device.
class SkeletonDrawerTest : public ::testing::Test {
protected:
    // Image 0 becomes texture 40 and image 1 becomes texture 41.
    SkeletonDrawerTest() { drawer.SetImageTextures({40, 41}); }

    // The order of these members matters: the pool needs the device and the drawer needs both.
    // Destruction runs in reverse, so the drawer can still give its texture back and the pool can
    // still destroy it.
    RecordingDevice device;
    RenderTexturePool pool{device};
    SkeletonDrawer drawer{device, pool, "Hero"};
    const Mesh mesh = TwoBatches();
    const CanvasData canvas{4.01f, 5.0f, 1.0f, 2.0f};
};

TEST_F(SkeletonDrawerTest, DrawsIntoItsTextureThenShowsItTinted) {
    drawer.Record(mesh, canvas, 25.0f, {1, 0, 0, 0.5f}, {-0.5f, -1, 0.5f, 1});

    const auto& commands = drawer.Buffer().Commands();
    // Commands 0 to 4 fill the texture, and commands 5 to 8 show it on the surface.
    ASSERT_EQ(commands.size(), 9u);
    const RenderTexture texture = *std::get<CommandBuffer::SetRenderTarget>(commands[0]).texture;
    EXPECT_EQ(texture.width, 100); // 100.25 pixels
    EXPECT_EQ(texture.height, 125);
    EXPECT_EQ(std::get<CommandBuffer::ClearTarget>(commands[1]).clearColour, (Colour{0, 0, 0, 0}));
    // The projection frames the canvas in pixels: centre (25, 50), 100.25 x 125.
    const Matrix4& projection = std::get<CommandBuffer::SetProjection>(commands[2]).projection;
    // The frame uses the exact canvas width of 100.25 pixels, half of it being 50.125, although
    // the texture is rounded to 100. Rounding therefore does not shift the picture's edges.
    EXPECT_NEAR(Project(projection, 25 - 50.125f, 50 - 62.5f).x, -1, 1e-5);
    EXPECT_NEAR(Project(projection, 25 + 50.125f, 50 + 62.5f).y, 1, 1e-5);
    const auto& first = std::get<CommandBuffer::DrawMesh>(commands[3]);
    const auto& second = std::get<CommandBuffer::DrawMesh>(commands[4]);
    EXPECT_EQ(first.material->texture, 41u);
    EXPECT_EQ(second.material->texture, 40u);
    EXPECT_EQ(second.material->blend, BlendMode::Additive);
    EXPECT_EQ(second.subMesh, 1);
    EXPECT_FALSE(std::get<CommandBuffer::SetRenderTarget>(commands[5]).texture.has_value()); // then the surface
    const auto& shown = std::get<CommandBuffer::DrawMesh>(commands[8]);
    EXPECT_EQ(shown.material->texture, texture.id);
    EXPECT_EQ(shown.properties->colour, (Colour{1, 0, 0, 0.5f}));
    // The texture is shown on a square from -1 to 1, and the draw's matrix moves its corners onto
    // the requested placement.
    EXPECT_EQ(Project(shown.matrix, -1, -1), (Vec2{-0.5f, -1}));
    EXPECT_EQ(Project(shown.matrix, 1, 1), (Vec2{0.5f, 1}));

    drawer.SetImageTextures({40, 0}); // the second picture could not be made: its part is left out
    drawer.Record(mesh, canvas, 25.0f, Faded, {});
    // One fewer than before: the batch that uses image 1 is skipped, and the other batch moves up
    // to command 3.
    EXPECT_EQ(drawer.Buffer().Commands().size(), 8u);
    EXPECT_EQ(std::get<CommandBuffer::DrawMesh>(drawer.Buffer().Commands()[3]).material->texture, 40u);
}

TEST_F(SkeletonDrawerTest, DrawsAnOpaqueWhiteFigureStraightToTheSurfaceWhereTheTintedOneWouldShow) {
    // Drawn tinted first, so that the drawer holds a texture which the opaque drawing can then
    // give back.
    drawer.Record(mesh, canvas, 25.0f, Faded, {-0.5f, -1, 0.5f, 1});
    EXPECT_EQ(pool.InUseCount(), 1u);

    drawer.Record(mesh, canvas, 25.0f, {}, {-0.5f, -1, 0.5f, 1});
    const auto& commands = drawer.Buffer().Commands();
    // Target, clear, projection and two draws. The separate step that shows a texture is not
    // needed here.
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_FALSE(std::get<CommandBuffer::SetRenderTarget>(commands[0]).texture.has_value());
    EXPECT_EQ(std::get<CommandBuffer::ClearTarget>(commands[1]).clearColour, (Colour{0, 0, 0, 0}));
    // The canvas's corners land on the placement's, as they would through the texture.
    const Matrix4& projection = std::get<CommandBuffer::SetProjection>(commands[2]).projection;
    // With no second step to place the picture, the projection does the placing too: the canvas's
    // left edge goes to -0.5 instead of -1.
    EXPECT_NEAR(Project(projection, 25 - 50.125f, 50 - 62.5f).x, -0.5f, 1e-5);
    EXPECT_NEAR(Project(projection, 25 - 50.125f, 50 - 62.5f).y, -1, 1e-5);
    EXPECT_NEAR(Project(projection, 25 + 50.125f, 50 + 62.5f).x, 0.5f, 1e-5);
    EXPECT_NEAR(Project(projection, 25 + 50.125f, 50 + 62.5f).y, 1, 1e-5);
    EXPECT_EQ(std::get<CommandBuffer::DrawMesh>(commands[3]).material->texture, 41u);
    EXPECT_EQ(std::get<CommandBuffer::DrawMesh>(commands[4]).material->texture, 40u);
    EXPECT_FALSE(drawer.Texture().has_value());
    EXPECT_EQ(pool.InUseCount(), 0u) << "the texture goes back to the pool until a fade needs it again";
}

TEST(SkeletonDrawer, KeepsItsTextureUntilThePixelSizeChanges) {
    RecordingDevice device;
    RenderTexturePool pool(device);
    const Mesh mesh = TwoBatches();
    const CanvasData canvas{4.01f, 5.0f, 0, 0};
    {
        SkeletonDrawer drawer(device, pool, "Hero");
        drawer.Record(mesh, canvas, 25.0f, Faded, {});
        const RenderTexture first = *drawer.Texture();
        drawer.Record(mesh, canvas, 25.01f, Faded, {}); // 100.29 x 125.05: the same pixels
        EXPECT_EQ(*drawer.Texture(), first);
        // 4.01 * 30 is 120.3, which rounds to 120. The size has changed, so the drawer takes a new
        // texture and releases the one of 100 x 125.
        drawer.Record(mesh, canvas, 30.0f, Faded, {});
        EXPECT_EQ(drawer.Texture()->width, 120);
        EXPECT_EQ(pool.FreeCount(), 1u); // the old one went back to the pool

        SkeletonDrawer other(device, pool, "Friend");
        other.Record(mesh, canvas, 25.0f, Faded, {});
        EXPECT_EQ(*other.Texture(), first); // and a second figure of that size takes it
        EXPECT_EQ(device.created, 2);
    }
    // Both drawers are gone by now and have released their textures. The pool keeps the two as
    // free ones instead of destroying them.
    EXPECT_EQ(pool.InUseCount(), 0u);
    EXPECT_EQ(pool.FreeCount(), 2u);
}

} // namespace
} // namespace skeleton
