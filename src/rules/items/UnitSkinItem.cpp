/*
 * Files a granted skin under its character in the profile's inventory, and answers ownership from
 * that same place.
 */
#include "rules/items/UnitSkinItem.h"

#include "rules/Maps.h"

#include <algorithm>

namespace rules {

void UnitSkinItem::AddToProfile(GrantContext& context) const {
    const auto* skin = context.config.skins.TryGet(Id());
    if (!skin) {
        return;
    }
    auto& inventory = context.profile.inventory;
    // The inventory is optional in a profile, so the first skin may have to create it.
    if (!inventory) {
        inventory.emplace();
    }
    auto& owned = Maps::GetOrAdd(inventory->availableSkins, skin->characterId).skins;
    // A skin already owned is neither stored twice nor reported as added.
    if (std::find(owned.begin(), owned.end(), Id()) != owned.end()) {
        return;
    }
    owned.push_back(Id());
    context.added.push_back(Clone());
}

bool UnitSkinItem::HasInProfile(const std::string& token, const Profile& profile, const MetaConfig& config) const {
    const auto* skin = config.skins.TryGet(token);
    if (!skin || !profile.inventory) {
        return false;
    }
    const auto* owned = profile.inventory->availableSkins.TryGet(skin->characterId);
    return owned && std::find(owned->skins.begin(), owned->skins.end(), token) != owned->skins.end();
}

} // namespace rules
