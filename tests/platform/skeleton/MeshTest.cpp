#include "TestSkeleton.h"
#include "platform/skeleton/AnimatedSkeleton.h"
#include "platform/skeleton/CommandBuffer.h"
#include "platform/skeleton/MeshBuilder.h"

#include <gtest/gtest.h>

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

TEST(SkeletonMesh, ARedrawReusesItsStorage) {
    AnimatedSkeleton figure(Load(SmallSkeleton()));
    figure.Tracks().SetAnimation(0, "slide", true);
    figure.Layers().SetLayerWeight(1, 0.0f); // keeps the glow on, so every frame draws the same batches
    Mesh mesh;
    CommandBuffer buffer("skeleton");
    const Material material;
    const auto redraw = [&] {
        figure.Update(1.0f / 60);
        BuildMesh(figure.Pose(), mesh);
        buffer.Clear();
        buffer.SetRenderTargetTo(std::nullopt);
        buffer.ClearRenderTarget(true, true, {});
        buffer.SetProjectionMatrix(Matrix4::Orthographic(-1, 1, -1, 1, -1, 1));
        for (std::size_t i = 0; i < mesh.subMeshes.size(); ++i) {
            buffer.DrawMeshWith(mesh, Matrix4{}, material, static_cast<int>(i));
        }
    };
    redraw();
    const auto* positions = mesh.positions.data();
    const auto* indices = mesh.indices.data();
    const auto* commands = buffer.Commands().data();
    for (int frame = 0; frame < 120; ++frame) {
        redraw();
    }
    EXPECT_EQ(mesh.positions.data(), positions);
    EXPECT_EQ(mesh.indices.data(), indices);
    EXPECT_EQ(buffer.Commands().data(), commands);
    EXPECT_EQ(buffer.Commands().size(), 5u);
}

} // namespace
} // namespace skeleton
