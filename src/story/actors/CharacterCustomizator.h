#pragma once

#include "rules/Messages.h"
#include "story/actors/CharacterSpineSkinMixer.h"

#include <string>
#include <utility>
#include <vector>

namespace rules {
class IServer;
}

namespace story {

/// Puts a character's applied skins on its skeleton, in the order the profile keeps them, and lays the
/// customisation screen's previews over them, one skin per skin type.
class CharacterCustomizator final : public CharacterSpineSkinMixer {
public:
    /// Skin type id to skin id, in the order the types were first worn.
    using CurrentSkins = std::vector<std::pair<std::string, std::string>>;

    CharacterCustomizator(std::string characterId, skeleton::SkeletonItem* skeletonAnimation,
                          const rules::IServer& server)
        : CharacterSpineSkinMixer(skeletonAnimation, std::move(characterId)), _server(server) {}

    /// Rebuilds the current skins from the profile and puts them on; without an entry for the character, nothing
    /// changes.
    void UpdateAppliedSkins();
    /// Previews one skin in place of the current skin of its type; ignores another character's skin.
    void SetSkin(const std::string& skinId, const std::string& characterId);
    /// The skeleton's skin name for a skin, which another skin worn with it may override.
    std::string GetSkinSpine(const protomodel::skin::SkinConfig& skin, const CurrentSkins& skins) const;

    const CurrentSkins& Current() const { return _currentSkins; }

private:
    const rules::IServer& _server;
    CurrentSkins _currentSkins;
};

} // namespace story
