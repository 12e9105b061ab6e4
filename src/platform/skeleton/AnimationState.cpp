/*
 * Keeps one playback clock per track and lays the tracks onto a skeleton in index order.
 * SetAnimation resolves a name to an animation in the shared data, Update moves the clocks, and
 * Apply samples at them without changing them. Time passes only in Update, so applying twice in a
 * row samples the same moment.
 */
#include "platform/skeleton/AnimationState.h"

#include "platform/skeleton/Skeleton.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace skeleton {

namespace {

void CheckTrack(int track) {
    if (track < 0 || track >= AnimationState::MaxTracks) {
        throw std::invalid_argument("no animation track " + std::to_string(track));
    }
}

} // namespace

void AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    CheckTrack(track);
    const Animation* animation = _data->FindAnimation(name);
    if (animation == nullptr) {
        throw std::invalid_argument(_data->file + ": no animation named \"" + std::string(name) + "\"");
    }
    // Replacing the whole entry restarts the clock at 0 even when this animation is already
    // playing. The pointer stays good because _data keeps the animations alive.
    _tracks[track] = {animation, loop, 0.0f};
}

void AnimationState::ClearTrack(int track) {
    CheckTrack(track);
    _tracks[track] = {};
}

void AnimationState::ClearTracks() {
    for (Entry& entry : _tracks) {
        entry = {};
    }
}

const Animation* AnimationState::Current(int track) const {
    CheckTrack(track);
    return _tracks[track].animation;
}

void AnimationState::Update(float seconds) {
    for (Entry& entry : _tracks) {
        // A clock that does not loop stops at the duration: 0.9 s plus 0.3 s in a 1 s animation
        // gives 1.0, which holds the last pose.
        if (entry.animation != nullptr) {
            // Kept within one loop so that a long run does not lose float precision.
            entry.time = entry.loop ? entry.animation->LocalTime(entry.time + seconds, true)
                                    : std::min(entry.time + seconds, entry.animation->duration);
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    for (const Entry& entry : _tracks) {
        if (entry.animation != nullptr) {
            entry.animation->Apply(skeleton, entry.time, entry.loop, 1.0f);
        }
    }
}

} // namespace skeleton
