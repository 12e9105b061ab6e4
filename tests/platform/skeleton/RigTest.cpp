/*
 * Loads the shared character rig from the content folder and checks by name that its image files,
 * skins, talk animation and emotion layers are there. It then builds an AnimatedSkeleton on that
 * data, swaps skins and turns the pose into a mesh.
 */
#include "platform/skeleton/AnimatedSkeleton.h"
#include "platform/skeleton/MeshBuilder.h"
#include "platform/skeleton/SkeletonReader.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace skeleton {
namespace {

std::filesystem::path RigFolder() {
    const char* source = std::getenv("MATINEE_SOURCE_DIR");
    return std::filesystem::path(source == nullptr ? "." : source) / "content/characters/rig";
}

TEST(Rig, TheSharedCharacterRigLoadsWithEveryPart) {
    const auto data = SkeletonReader::ReadFile((RigFolder() / "rig.json").string());
    for (const ImageData& image : data->images) {
        EXPECT_TRUE(std::filesystem::is_regular_file(RigFolder() / image.file)) << image.file;
    }
    for (const char* skin : {"default", "hair/bob", "hair/long", "top/blazer", "top/hoodie"}) {
        EXPECT_NE(data->FindSkin(skin), nullptr) << skin;
    }
    EXPECT_NE(data->FindAnimation("talk"), nullptr);

    AnimatedSkeleton figure(data);
    for (const char* emotion : {"neutral", "happy", "sad", "angry", "surprised", "laugh"}) {
        EXPECT_GE(figure.Layers().FindLayer(emotion), 0) << emotion;
    }
    EXPECT_TRUE(figure.SetSkins({"hair/long", "top/hoodie"}).empty());
    const int top = data->FindSlot("top");
    EXPECT_EQ(data->images[figure.Pose().SlotAttachment(top)->image].name, "hoodie");

    // Every slot but the hidden blush shows something at the setup pose.
    Mesh mesh;
    BuildMesh(figure.Pose(), mesh);
    // Each slot that shows something gives one quad of 4 vertices, so a rig of 10 slots must yield
    // 36; a slot that lost its attachment would lower the count.
    EXPECT_EQ(mesh.VertexCount(), (data->slots.size() - 1) * 4);
}

} // namespace
} // namespace skeleton
