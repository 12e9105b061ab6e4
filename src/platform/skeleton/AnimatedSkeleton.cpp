/*
 * Poses a skeleton from scratch on each update, which the constructor also does once so that a
 * pose exists before the first frame.
 */
#include "platform/skeleton/AnimatedSkeleton.h"

namespace skeleton {

AnimatedSkeleton::AnimatedSkeleton(std::shared_ptr<const SkeletonData> data)
    : _skeleton(data), _animator(data), _tracks(std::move(data)) {
    Update(0.0f);
}

std::vector<std::string> AnimatedSkeleton::SetSkins(const std::vector<std::string>& names, std::string combinedName) {
    Skin combined(std::move(combinedName));
    std::vector<std::string> missing;
    for (const std::string& name : names) {
        if (const Skin* skin = _skeleton.Data().FindSkin(name)) {
            combined.AddSkin(*skin);
        } else {
            missing.push_back(name);
        }
    }
    _skeleton.SetSkin(std::move(combined));
    _skeleton.SetSlotsToSetupPose();
    return missing;
}

void AnimatedSkeleton::Update(float seconds) {
    _animator.Update(seconds);
    _tracks.Update(seconds);
    // Blending starts from the pose already there, so without this reset partial weights would
    // pile up from frame to frame. World transforms come last because they build on the final
    // local poses.
    _skeleton.SetToSetupPose();
    _animator.Apply(_skeleton);
    _tracks.Apply(_skeleton);
    _skeleton.UpdateWorldTransforms();
}

} // namespace skeleton
