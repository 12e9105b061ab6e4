/*
 * Applies two catalogue-based modifiers, episodes and then skins, to the given profile in place,
 * awaiting nothing.
 */
#include "rules/profile/CreativeProfileMode.h"

#include "rules/profile/ProfileModifiers.h"

namespace rules {

base::Task<> CreativeProfileMode::Modify(Profile& profile, const MetaConfig& config) {
    ProfileModifiers::UnlockAllEpisodesCheat(profile, config);
    ProfileModifiers::AddAllSkins(profile, config);
    co_return;
}

} // namespace rules
