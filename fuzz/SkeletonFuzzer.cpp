// Skeleton files: read, then posed, animated and turned into a mesh as an actor on screen would be.

#include "FuzzTarget.h"
#include "platform/skeleton/AnimatedSkeleton.h"
#include "platform/skeleton/MeshBuilder.h"
#include "platform/skeleton/SkeletonFormatError.h"
#include "platform/skeleton/SkeletonReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<const skeleton::SkeletonData> data_;
    try {
        data_ = skeleton::SkeletonReader::Parse(fuzz::Text(data, size), "fuzz.json");
    } catch (const skeleton::SkeletonFormatError&) {
        // Refusing a file with SkeletonFormatError is a normal outcome; whatever parses must
        // survive the rest without throwing.
        return 0;
    }
    skeleton::AnimatedSkeleton actor(data_);
    std::vector<std::string> skins;
    for (const auto& skin : data_->skins) {
        skins.push_back(skin.Name());
    }
    actor.SetSkins(skins);
    // One mesh is reused for every pose, so each build after the first meets what the previous one
    // left in it.
    skeleton::Mesh mesh;
    for (const auto& animation : data_->animations) {
        actor.Tracks().SetAnimation(0, animation.name, true);
        // The zero step comes first, so a mesh is also built before any of the animation's time
        // has passed.
        for (float step : {0.0f, 0.4f, 1.7f}) {
            actor.Update(step);
            skeleton::BuildMesh(actor.Pose(), mesh);
        }
    }
    // In a file without animations the loop above does nothing, and this is the only update and
    // mesh it gets.
    actor.Update(0.5f);
    skeleton::BuildMesh(actor.Pose(), mesh);
    return 0;
}
