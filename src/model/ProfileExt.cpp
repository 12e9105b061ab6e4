/*
 * Reads story values, skins and granted transactions from a player profile, answering false as
 * soon as a level on the way to the entry is missing.
 */
#include "model/ProfileExt.h"

#include <algorithm>

namespace model {

bool TryGetPersonalityValue(const protomodel::player::Profile& profile, std::string_view storyId,
                            std::string_view characterId, std::string_view personalityId,
                            std::int32_t& personalityValue) {
    // Cleared before the first lookup, so that each early return leaves 0 and not the caller's old
    // value. A stored 0 and a missing entry differ only in the returned flag.
    personalityValue = 0;
    const auto* story = profile.stories.TryGet(storyId);
    if (story == nullptr) {
        return false;
    }
    const auto* personalities = story->personalitiesByCharacter.TryGet(characterId);
    if (personalities == nullptr) {
        return false;
    }
    const auto* value = personalities->personalityValues.TryGet(personalityId);
    if (value == nullptr) {
        return false;
    }
    personalityValue = *value;
    return true;
}

bool IsSkinAvailable(const protomodel::player::Profile& profile, std::string_view skinId,
                     std::string_view characterId) {
    // The inventory is optional and must be tested before it is dereferenced below.
    if (!profile.inventory) {
        return false;
    }
    const auto* owned = profile.inventory->availableSkins.TryGet(characterId);
    return owned != nullptr && std::find(owned->skins.begin(), owned->skins.end(), skinId) != owned->skins.end();
}

bool IsSkinApplied(const protomodel::player::Profile& profile, std::string_view skinId, std::string_view characterId) {
    const auto* applied = profile.appliedSkins.TryGet(characterId);
    if (applied == nullptr) {
        return false;
    }
    // Only the second part of an entry, the skin id, is compared; the key it is stored under does
    // not matter.
    return std::any_of(applied->skins.begin(), applied->skins.end(),
                       [skinId](const auto& entry) { return entry.second == skinId; });
}

bool IsTransactionGranted(const protomodel::player::Profile& profile, std::string_view transactionId) {
    // An empty id is refused before the search, so it answers false even if the granted list holds
    // an empty text.
    return !transactionId.empty() && std::find(profile.grantedTransactions.begin(), profile.grantedTransactions.end(),
                                               transactionId) != profile.grantedTransactions.end();
}

} // namespace model
