/*
 * Finds parts of a skeleton by exact name with a linear scan. Where a name occurs twice, the first
 * entry wins. Returned pointers refer to elements of the vectors, so they hold only while those
 * vectors stay unchanged.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>

namespace skeleton {

namespace {

// Needs items with a readable name member; skins are searched separately through Name().
template <typename Items> auto FindByName(const Items& items, std::string_view name) {
    return std::find_if(items.begin(), items.end(), [name](const auto& item) { return item.name == name; });
}

} // namespace

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    const auto found =
        std::find_if(skins.begin(), skins.end(), [name](const Skin& skin) { return skin.Name() == name; });
    return found == skins.end() ? nullptr : &*found;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = FindByName(animations, name);
    return found == animations.end() ? nullptr : &*found;
}

int SkeletonData::FindBone(std::string_view name) const {
    const auto found = FindByName(bones, name);
    // The distance from the start is the index, so the third bone answers 2.
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

int SkeletonData::FindSlot(std::string_view name) const {
    const auto found = FindByName(slots, name);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

} // namespace skeleton
