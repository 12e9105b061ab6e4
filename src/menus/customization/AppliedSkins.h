#pragma once

#include "model/proto/config/config.pm.h"
#include "model/proto/player/profile.pm.h"

#include <string>

namespace menus {

/// The character's applied skin of the type, or null: none is applied, it was taken off (the empty id) or the
/// catalogue has no skin of that id.
inline const protomodel::skin::SkinConfig* FindAppliedSkin(const protomodel::config::MetaConfig& config,
                                                           const protomodel::player::Profile& profile,
                                                           const std::string& characterId, const std::string& typeId) {
    const auto* applied = profile.appliedSkins.TryGet(characterId);
    const std::string* skinId = applied ? applied->skins.TryGet(typeId) : nullptr;
    if (skinId == nullptr || skinId->empty()) {
        return nullptr;
    }
    return config.skins.TryGet(*skinId);
}

} // namespace menus
