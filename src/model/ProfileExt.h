#pragma once

#include "model/proto/player/profile.pm.h"

#include <cstdint>
#include <string_view>

/// Read-only queries on the player profile; a missing entry answers false, never throws.
namespace model {

/// Looks up the character's value of the personality in the story; sets `personalityValue` to it, or to 0 when
/// the story, the character or the personality has no entry.
bool TryGetPersonalityValue(const protomodel::player::Profile& profile, std::string_view storyId,
                            std::string_view characterId, std::string_view personalityId,
                            std::int32_t& personalityValue);

/// Whether the character owns the skin.
bool IsSkinAvailable(const protomodel::player::Profile& profile, std::string_view skinId, std::string_view characterId);

/// Whether the skin is the character's applied skin of any skin type.
bool IsSkinApplied(const protomodel::player::Profile& profile, std::string_view skinId, std::string_view characterId);

/// Whether the store transaction was granted already.
bool IsTransactionGranted(const protomodel::player::Profile& profile, std::string_view transactionId);

} // namespace model
