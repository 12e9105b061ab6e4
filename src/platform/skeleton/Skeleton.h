#pragma once

#include "platform/skeleton/Affine.h"
#include "platform/skeleton/Colour.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Skin.h"

#include <memory>
#include <string>
#include <vector>

namespace skeleton {

/// One posable instance of a skeleton file: the bones' current local pose and world transforms, each slot's colour
/// and attachment, the skin it wears and a colour that tints the whole figure.
class Skeleton {
public:
    struct Bone {
        float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
        Affine world;
    };
    struct Slot {
        Colour colour;
        const std::string* attachment = nullptr; ///< points into the data; null shows nothing
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return _data; }

    std::vector<Bone>& Bones() { return _bones; }
    const std::vector<Bone>& Bones() const { return _bones; }
    std::vector<Slot>& Slots() { return _slots; }
    const std::vector<Slot>& Slots() const { return _slots; }

    /// The skin searched first for a slot's attachment; the file's "default" skin is searched after it.
    void SetSkin(Skin skin) { _skin = std::move(skin); }
    const Skin& CurrentSkin() const { return _skin; }
    /// The attachment that the slot shows now, or null.
    const Attachment* SlotAttachment(int slot) const;

    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void SetToSetupPose() {
        SetBonesToSetupPose();
        SetSlotsToSetupPose();
    }
    /// Composes each bone's world transform from its parent's; call after posing and before drawing.
    void UpdateWorldTransforms();

    /// Multiplies every slot's colour, alpha included.
    Colour colour;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    Skin _skin{""};
};

} // namespace skeleton
