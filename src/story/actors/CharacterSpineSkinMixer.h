#pragma once

#include <string>
#include <vector>

namespace skeleton {
class SkeletonItem;
}

namespace story {

/// Dresses a character's skeleton in one skin combined from several, named "custom-" and the character id.
class CharacterSpineSkinMixer {
public:
    CharacterSpineSkinMixer(skeleton::SkeletonItem* skeletonAnimation, std::string characterId)
        : _skeletonAnimation(skeletonAnimation), cachedCharacterId(std::move(characterId)) {}
    virtual ~CharacterSpineSkinMixer() = default;

    /// Later skins win where two have a part for the same slot; a name the skeleton lacks is logged and left out.
    void SetNewSkins(const std::vector<std::string>& names);

protected:
    skeleton::SkeletonItem* _skeletonAnimation;
    std::string cachedCharacterId;
};

} // namespace story
