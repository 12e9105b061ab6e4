/*
 * Hands the skin names to the skeleton's figure as one combined skin, then notifies the item. The
 * names are not stored, so a call made before the figure exists has no later effect and must be
 * repeated.
 */
#include "story/actors/CharacterSpineSkinMixer.h"

#include "base/Log.h"
#include "platform/skeleton/quick/SkeletonItem.h"

namespace story {

void CharacterSpineSkinMixer::SetNewSkins(const std::vector<std::string>& names) {
    if (_skeletonAnimation == nullptr || _skeletonAnimation->Figure() == nullptr) {
        return;
    }
    skeleton::AnimatedSkeleton& figure = *_skeletonAnimation->Figure();
    for (const std::string& missing : figure.SetSkins(names, "custom-" + cachedCharacterId)) {
        base::log::Error("Cant find spine skin {} for character {}", missing, cachedCharacterId);
    }
    figure.Update(0);
    _skeletonAnimation->Changed();
}

} // namespace story
