#pragma once

#include "platform/skeleton/Colour.h"

#include <optional>
#include <string>
#include <vector>

namespace skeleton {

class Skeleton;

/// How a key moves on to the next one.
enum class Curve { Linear, Stepped, Smooth };

/// Keys of a bone's translation (x, y added to the setup pose), rotation (x in degrees added to the setup pose,
/// y unused) or scale (x, y multiplying the setup pose).
struct BoneTimeline {
    enum class Property { Translate, Rotate, Scale };
    struct Key {
        float time = 0.0f;
        float x = 0.0f;
        float y = 0.0f;
        Curve curve = Curve::Linear;
    };
    int bone = 0;
    Property property = Property::Translate;
    std::vector<Key> keys;
};

struct SlotColourTimeline {
    struct Key {
        float time = 0.0f;
        Colour colour;
        Curve curve = Curve::Linear;
    };
    int slot = 0;
    std::vector<Key> keys;
};

/// Keys that switch a slot's attachment by name; no name empties the slot.
struct SlotAttachmentTimeline {
    struct Key {
        float time = 0.0f;
        std::optional<std::string> name;
    };
    int slot = 0;
    std::vector<Key> keys;
};

/// A named set of keyed timelines. Applying it at a time moves the skeleton's pose towards the sampled values by a
/// weight: 1 replaces what is there, 0 leaves it. Attachment switches are not blended; they take effect from a
/// weight of one half up.
class Animation {
public:
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> bones;
    std::vector<SlotColourTimeline> colours;
    std::vector<SlotAttachmentTimeline> attachments;

    void Apply(Skeleton& skeleton, float time, bool loop, float weight) const;

    /// The time within the animation: wrapped when looping, held at the ends otherwise.
    float LocalTime(float time, bool loop) const;
};

} // namespace skeleton
