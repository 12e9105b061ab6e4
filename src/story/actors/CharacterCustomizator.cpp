/*
 * Keeps one current skin per skin type and turns that list into skeleton skin names for
 * SetNewSkins. UpdateAppliedSkins fills the list from the profile, which also drops previews;
 * SetSkin changes one entry and dresses the skeleton again from the whole list. Both pass each
 * skin through GetSkinSpine, since its name can depend on what else is worn.
 */
#include "story/actors/CharacterCustomizator.h"

#include "base/Log.h"
#include "rules/server/IServer.h"

#include <algorithm>
#include <stdexcept>

namespace story {

namespace {

void Put(CharacterCustomizator::CurrentSkins& skins, const std::string& typeId, const std::string& skinId) {
    const auto found =
        std::find_if(skins.begin(), skins.end(), [&typeId](const auto& entry) { return entry.first == typeId; });
    // Replacing in place keeps the type's position, and with it the order in which skins are
    // layered: putting h2 into (hair h1, dress d1) gives (hair h2, dress d1).
    if (found != skins.end()) {
        found->second = skinId;
    } else {
        skins.emplace_back(typeId, skinId);
    }
}

} // namespace

void CharacterCustomizator::UpdateAppliedSkins() {
    const auto* applied = _server.Profile()->appliedSkins.TryGet(cachedCharacterId);
    if (applied == nullptr) {
        base::log::Warning("Can't find skins for character: {}", cachedCharacterId);
        return;
    }
    _currentSkins.clear();
    std::vector<std::string> names;
    // Overrides are looked up against the full applied set, because _currentSkins is still being
    // filled in this loop.
    CurrentSkins appliedSkins(applied->skins.begin(), applied->skins.end());
    for (const auto& [typeId, skinId] : applied->skins) {
        if (skinId.empty()) {
            continue;
        }
        const auto* skin = _server.Config()->skins.TryGet(skinId);
        if (skin == nullptr) {
            base::log::Error("[CharacterCustomizator::UpdateAppliedSkins] failed to find skin by id: {}", skinId);
            continue;
        }
        names.push_back(GetSkinSpine(*skin, appliedSkins));
        Put(_currentSkins, skin->typeId, skinId);
    }
    SetNewSkins(names);
}

void CharacterCustomizator::SetSkin(const std::string& skinId, const std::string& characterId) {
    if (characterId != cachedCharacterId) {
        return;
    }
    const auto& skin = _server.Config()->skins.At(skinId);
    Put(_currentSkins, skin.typeId, skinId);
    std::vector<std::string> names;
    // The names are all worked out again, since the new skin may bring in or end an override on a
    // skin of another type.
    for (const auto& [typeId, currentId] : _currentSkins) {
        names.push_back(GetSkinSpine(_server.Config()->skins.At(currentId), _currentSkins));
    }
    SetNewSkins(names);
}

std::string CharacterCustomizator::GetSkinSpine(const protomodel::skin::SkinConfig& skin,
                                                const CurrentSkins& skins) const {
    // The first worn skin with an entry decides: if skin A lists B with the name "a_short" and B
    // is worn, A gives "a_short"; otherwise it gives its own spineSkin.
    if (const auto* overrides = _server.Config()->spineSkinOverrides.TryGet(skin.id)) {
        for (const auto& [typeId, otherId] : skins) {
            if (otherId == skin.id) {
                continue;
            }
            if (const auto* spineSkin = overrides->overridesBySkinId.TryGet(otherId)) {
                return *spineSkin;
            }
        }
    }
    return skin.spineSkin;
}

} // namespace story
