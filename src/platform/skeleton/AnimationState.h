#pragma once

#include "platform/skeleton/Animation.h"
#include "platform/skeleton/SkeletonData.h"

#include <memory>
#include <string_view>
#include <vector>

namespace skeleton {

class Skeleton;

/// Numbered tracks that each play one animation, looping or held at its end. Tracks are applied in ascending order
/// at full weight, so a higher track overrides what a lower one keys.
class AnimationState {
public:
    static constexpr int MaxTracks = 16;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

    /// Starts the named animation from its beginning on the track. Throws std::invalid_argument when the skeleton
    /// has no animation of that name or the track is outside 0..MaxTracks-1.
    void SetAnimation(int track, std::string_view name, bool loop);
    void ClearTrack(int track);
    void ClearTracks();

    /// The animation on the track, or null.
    const Animation* Current(int track) const;

    void Update(float seconds);
    void Apply(Skeleton& skeleton) const;

private:
    struct Entry {
        const Animation* animation = nullptr;
        bool loop = false;
        float time = 0.0f;
    };
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Entry> _tracks = std::vector<Entry>(MaxTracks);
};

} // namespace skeleton
