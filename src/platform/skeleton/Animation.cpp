/*
 * Lays one moment of an animation over a skeleton's current pose. Apply turns the play time into a
 * local time; bone and colour timelines then blend between the keys around it and mix the result
 * in by weight, while attachment timelines switch outright. The pose already in the skeleton is
 * the other side of the mix, so the order in which animations are applied matters.
 */
#include "platform/skeleton/Animation.h"

#include "platform/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

namespace {

constexpr float AttachmentWeightThreshold = 0.5f;

/// Index of the last key at or before the time, or -1 when the time is before the first key.
template <typename Keys> int KeyBefore(const Keys& keys, float time) {
    // Keys must be sorted by time. With keys at 0, 1 and 2, time 1 gives index 1; of several keys
    // at one time the last is taken.
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& key) { return t < key.time; });
    return static_cast<int>(after - keys.begin()) - 1;
}

float Ease(Curve curve, float t) {
    switch (curve) {
    case Curve::Stepped:
        return 0.0f;
    case Curve::Smooth:
        return t * t * (3.0f - 2.0f * t);
    case Curve::Linear:
        break;
    }
    return t;
}

/// The fraction of the way from key i to key i + 1, eased by key i's curve.
template <typename Keys> float Progress(const Keys& keys, int i, float time) {
    const float span = keys[i + 1].time - keys[i].time;
    // Two keys at the same time leave no span to divide by, so the later one counts as reached.
    const float t = span > 0.0f ? std::clamp((time - keys[i].time) / span, 0.0f, 1.0f) : 1.0f;
    return Ease(keys[i].curve, t);
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

/// Moves an angle towards another the short way round; at 1 it lands on the goal exactly as given.
float LerpAngle(float from, float to, float t) {
    if (t >= 1.0f) {
        return to;
    }
    // From 350 to 10 the remainder is 20, not -340, so halfway is 360.
    const float difference = std::remainder(to - from, 360.0f);
    return from + difference * t;
}

// The timeline needs at least one key. Before the first key the first value holds, and after the
// last key the last one.
void ApplyBone(const BoneTimeline& timeline, Skeleton& skeleton, float time, float weight) {
    const auto& keys = timeline.keys;
    const int i = std::max(KeyBefore(keys, time), 0);
    float x = keys[i].x;
    float y = keys[i].y;
    if (i + 1 < static_cast<int>(keys.size()) && time > keys[i].time) {
        const float t = Progress(keys, i, time);
        // Angles are blended plainly between keys too, so keys 0 and 720 make two full turns; only
        // the mix by weight takes the short way.
        x = Lerp(x, keys[i + 1].x, t);
        y = Lerp(y, keys[i + 1].y, t);
    }
    const BoneData& setup = skeleton.Data().bones[timeline.bone];
    Skeleton::Bone& bone = skeleton.Bones()[timeline.bone];
    // Translate and Rotate keys are offsets from the setup pose, while Scale keys multiply it:
    // setup 2 with key 1.5 aims at 3, and weight 0.5 takes a bone from 2 to 2.5.
    switch (timeline.property) {
    case BoneTimeline::Property::Translate:
        bone.x = Lerp(bone.x, setup.x + x, weight);
        bone.y = Lerp(bone.y, setup.y + y, weight);
        break;
    case BoneTimeline::Property::Rotate:
        bone.rotation = LerpAngle(bone.rotation, setup.rotation + x, weight);
        break;
    case BoneTimeline::Property::Scale:
        bone.scaleX = Lerp(bone.scaleX, setup.scaleX * x, weight);
        bone.scaleY = Lerp(bone.scaleY, setup.scaleY * y, weight);
        break;
    }
}

void ApplyColour(const SlotColourTimeline& timeline, Skeleton& skeleton, float time, float weight) {
    const auto& keys = timeline.keys;
    const int i = std::max(KeyBefore(keys, time), 0);
    Colour colour = keys[i].colour;
    if (i + 1 < static_cast<int>(keys.size()) && time > keys[i].time) {
        colour = Colour::Lerp(colour, keys[i + 1].colour, Progress(keys, i, time));
    }
    Colour& slot = skeleton.Slots()[timeline.slot].colour;
    // The key colour is the goal itself and is not combined with a setup colour.
    slot = Colour::Lerp(slot, colour, weight);
}

void ApplyAttachment(const SlotAttachmentTimeline& timeline, Skeleton& skeleton, float time) {
    const int i = KeyBefore(timeline.keys, time);
    if (i < 0) {
        return; // before the first switch the slot keeps what it had
    }
    const auto& name = timeline.keys[i].name;
    // A key without a name clears the slot. Otherwise the slot points into the timeline's key,
    // which must outlast that use.
    skeleton.Slots()[timeline.slot].attachment = name ? &*name : nullptr;
}

} // namespace

float Animation::LocalTime(float time, bool loop) const {
    if (duration <= 0.0f) {
        return 0.0f;
    }
    if (loop) {
        const float wrapped = std::fmod(time, duration);
        // The result of fmod keeps the sign: time -0.5 in a 2 second animation gives -0.5, which
        // is moved up to 1.5.
        return wrapped < 0.0f ? wrapped + duration : wrapped;
    }
    return std::clamp(time, 0.0f, duration);
}

void Animation::Apply(Skeleton& skeleton, float time, bool loop, float weight) const {
    if (weight <= 0.0f) {
        return;
    }
    weight = std::min(weight, 1.0f);
    const float local = LocalTime(time, loop);
    for (const auto& timeline : bones) {
        ApplyBone(timeline, skeleton, local, weight);
    }
    for (const auto& timeline : colours) {
        ApplyColour(timeline, skeleton, local, weight);
    }
    // An attachment cannot be blended, so it switches only from weight 0.5 up.
    if (weight >= AttachmentWeightThreshold) {
        for (const auto& timeline : attachments) {
            ApplyAttachment(timeline, skeleton, local);
        }
    }
}

} // namespace skeleton
