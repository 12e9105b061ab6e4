/*
 * Fills a profile with the catalogue's episodes or skins, adding just the ids that are not listed
 * yet, so a repeated call changes nothing more.
 */
#include "rules/profile/ProfileModifiers.h"

#include "rules/Maps.h"

#include <algorithm>

namespace rules {
namespace {

void AppendOnce(std::vector<std::string>& list, const std::string& id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) {
        list.push_back(id);
    }
}

} // namespace

void ProfileModifiers::UnlockAllEpisodesCheat(Profile& profile, const MetaConfig& config) {
    for (const auto& [storyId, story] : config.stories) {
        for (const auto& episodeId : story.episodes) {
            // The entry is looked up per episode, so a story without episodes gets none.
            AppendOnce(Maps::GetOrAdd(profile.availableEpisodes, storyId).episodes, episodeId);
        }
    }
}

void ProfileModifiers::AddAllSkins(Profile& profile, const MetaConfig& config) {
    // Created even when the catalogue has no skins.
    if (!profile.inventory) {
        profile.inventory.emplace();
    }
    for (const auto& [skinId, skin] : config.skins) {
        AppendOnce(Maps::GetOrAdd(profile.inventory->availableSkins, skin.characterId).skins, skinId);
    }
}

} // namespace rules
