#include "TestSkeleton.h"
#include "platform/skeleton/AnimatedSkeleton.h"
#include "platform/skeleton/MeshBuilder.h"
#include "platform/skeleton/SkeletonDrawer.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace skeleton::test {
long allocations = 0;
} // namespace skeleton::test

// The thread sanitizer's runtime brings its own operator new, which a program may not replace.
#ifndef MATINEE_THREAD_SANITIZER
// Counts every allocation of this test program, so a test can show that a stretch of work makes none.
void* operator new(std::size_t size) {
    ++skeleton::test::allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace skeleton {
namespace {

using test::Load;
using test::SmallSkeleton;

TEST(SkeletonMesh, DrawsSlotsInOrderBatchedByImageAndBlend) {
    auto json = SmallSkeleton();
    AnimatedSkeleton figure(Load(json));
    Mesh mesh;
    BuildMesh(figure.Pose(), mesh);

    // body (a, normal) and hair (a, normal) share a batch; glow is additive.
    ASSERT_EQ(mesh.VertexCount(), 12u);
    ASSERT_EQ(mesh.subMeshes.size(), 2u);
    EXPECT_EQ(mesh.subMeshes[0].image, 0);
    EXPECT_EQ(mesh.subMeshes[0].indexCount, 12u);
    EXPECT_EQ(mesh.subMeshes[1].blend, BlendMode::Additive);
    EXPECT_EQ(mesh.subMeshes[1].firstIndex, 12u);
    EXPECT_EQ(mesh.indices[12], 8); // the glow's indices point at its own vertices

    // The body's 1x2 region sits on the root at (1, 0): its corners, bottom left first, with the image's top at v 0.
    EXPECT_FLOAT_EQ(mesh.positions[0], 0.5f);
    EXPECT_FLOAT_EQ(mesh.positions[1], -1.0f);
    EXPECT_FLOAT_EQ(mesh.positions[4], 1.5f);
    EXPECT_FLOAT_EQ(mesh.positions[5], 1.0f);
    EXPECT_FLOAT_EQ(mesh.uvs[1], 1.0f);
    EXPECT_FLOAT_EQ(mesh.uvs[5], 0.0f);

    figure.SetSkins({"short"});
    BuildMesh(figure.Pose(), mesh);
    ASSERT_EQ(mesh.subMeshes.size(), 3u); // a short hair on image b splits the first batch
    EXPECT_EQ(mesh.subMeshes[1].image, 1);
}

TEST(SkeletonMesh, ColoursArePremultipliedAndTintedByTheSkeleton) {
    AnimatedSkeleton figure(Load(SmallSkeleton()));
    Mesh mesh;
    figure.Pose().colour = {1, 1, 1, 0.5f};
    BuildMesh(figure.Pose(), mesh);
    const auto rgba = [&mesh](std::size_t vertex) {
        const uint8_t* c = &mesh.colours[vertex * 4];
        return std::array<int, 4>{c[0], c[1], c[2], c[3]};
    };
    EXPECT_EQ(rgba(0), (std::array<int, 4>{128, 128, 128, 128}));
    EXPECT_EQ(rgba(4), (std::array<int, 4>{64, 0, 0, 64})); // the hair slot is red at half alpha

    figure.Pose().colour = {0.2f, 0.4f, 1, 1};
    BuildMesh(figure.Pose(), mesh);
    EXPECT_EQ(rgba(0), (std::array<int, 4>{51, 102, 255, 255}));

    figure.Pose().colour.a = 0;
    BuildMesh(figure.Pose(), mesh);
    EXPECT_EQ(mesh.VertexCount(), 0u); // fully transparent parts are not drawn
    EXPECT_TRUE(mesh.subMeshes.empty());
}

TEST(SkeletonMesh, EmptySlotsAndUnknownAttachmentsDrawNothing) {
    auto json = SmallSkeleton();
    json["slots"][0]["attachment"] = nullptr;
    json["slots"][1]["attachment"] = "nowhere";
    AnimatedSkeleton figure(Load(json));
    Mesh mesh;
    BuildMesh(figure.Pose(), mesh);
    EXPECT_EQ(mesh.VertexCount(), 4u);
}

class NullDevice final : public IRenderDevice {
public:
    RenderTexture CreateRenderTexture(int width, int height) override { return {++_last, width, height}; }
    void DestroyRenderTexture(const RenderTexture&) override {}
    void Execute(const CommandBuffer& buffer) override { executed += buffer.Commands().size(); }
    std::size_t executed = 0;

private:
    TextureId _last = 0;
};

TEST(SkeletonMesh, ARedrawAllocatesNothing) {
#ifdef MATINEE_THREAD_SANITIZER
    GTEST_SKIP() << "this build cannot count allocations";
#endif
    AnimatedSkeleton figure(Load(SmallSkeleton()));
    figure.Tracks().SetAnimation(0, "slide", true);
    figure.Tracks().SetAnimation(1, "fade", true);
    NullDevice device;
    RenderTexturePool pool(device);
    SkeletonDrawer drawer(device, pool, "Hero");
    drawer.SetImageTextures({1, 2});
    Mesh mesh;
    const auto redraw = [&] {
        figure.Update(1.0f / 60);
        BuildMesh(figure.Pose(), mesh);
        drawer.Record(mesh, figure.Pose().Data().canvas, 50.0f, {1, 1, 1, 0.5f}, {}); // faded: through the texture
        drawer.Execute();
    };
    for (int frame = 0; frame < 240; ++frame) { // a whole loop of every animation, so every batch has been seen
        redraw();
    }
    const long before = test::allocations;
    for (int frame = 0; frame < 240; ++frame) {
        redraw();
    }
    EXPECT_EQ(test::allocations - before, 0);
    EXPECT_GT(device.executed, 240u * 5);
}

} // namespace
} // namespace skeleton
