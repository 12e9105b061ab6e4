/*
 * Carries a pose from setup data to world transforms. The setup methods overwrite the local
 * values, animations or callers then alter them, and UpdateWorldTransforms derives the world
 * transforms, which stay stale until it runs. The constructor does both steps, so a new skeleton
 * starts in a complete setup pose.
 */
#include "platform/skeleton/Skeleton.h"

namespace skeleton {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : _data(std::move(data)), _bones(_data->bones.size()), _slots(_data->slots.size()) {
    SetToSetupPose();
    UpdateWorldTransforms();
}

const Attachment* Skeleton::SlotAttachment(int slot) const {
    const std::string* name = _slots[slot].attachment;
    if (name == nullptr) {
        return nullptr;
    }
    // The lookup falls back per slot, so a skin need only hold the attachments it replaces.
    if (const Attachment* own = _skin.Find(slot, *name)) {
        return own;
    }
    const Skin* fallback = _data->DefaultSkin();
    return fallback == nullptr ? nullptr : fallback->Find(slot, *name);
}

void Skeleton::SetBonesToSetupPose() {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const BoneData& setup = _data->bones[i];
        _bones[i].x = setup.x;
        _bones[i].y = setup.y;
        _bones[i].rotation = setup.rotation;
        _bones[i].scaleX = setup.scaleX;
        _bones[i].scaleY = setup.scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const SlotData& setup = _data->slots[i];
        _slots[i].colour = setup.colour;
        // Points at the string inside the shared data, which _data keeps alive.
        _slots[i].attachment = setup.attachment ? &*setup.attachment : nullptr;
    }
}

// One forward pass is enough because parents come before their children: in a chain 0, 1, 2, bone
// 2 reads a transform of bone 1 that already includes bone 0.
void Skeleton::UpdateWorldTransforms() {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        Bone& bone = _bones[i];
        const Affine local = Affine::FromPose(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
        const int parent = _data->bones[i].parent;
        bone.world = parent < 0 ? local : _bones[parent].world * local;
    }
}

} // namespace skeleton
