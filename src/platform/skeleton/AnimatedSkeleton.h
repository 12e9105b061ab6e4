#pragma once

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Animator.h"
#include "platform/skeleton/Skeleton.h"

#include <memory>
#include <string>
#include <vector>

namespace skeleton {

/// A skeleton with its animator layers and its tracks, posed anew on every update: setup pose, then the layers,
/// then the tracks on top.
class AnimatedSkeleton {
public:
    explicit AnimatedSkeleton(std::shared_ptr<const SkeletonData> data);

    Skeleton& Pose() { return _skeleton; }
    const Skeleton& Pose() const { return _skeleton; }
    Animator& Layers() { return _animator; }
    AnimationState& Tracks() { return _tracks; }

    /// Wears the named skins combined in order, later ones winning, as one skin named `combinedName`, and puts the
    /// slots back to the setup pose. Answers the names that the file has no skin for; those are left out.
    std::vector<std::string> SetSkins(const std::vector<std::string>& names, std::string combinedName = "combined");

    /// Advances the layers and tracks and poses the skeleton.
    void Update(float seconds);

private:
    Skeleton _skeleton;
    Animator _animator;
    AnimationState _tracks;
};

} // namespace skeleton
