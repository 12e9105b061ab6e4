/*
 * Rolls one story of a profile back by walking its episode list from the later episode down to the
 * target. ResetProgressToEpisode first handles what belongs to the whole story (player name,
 * completion flag, last script), then undoes the episodes in turn. Personality values are worked
 * on in two stages: the recorded changes are subtracted per episode while the touched keys are
 * collected, and the floor at zero comes after the last episode. The profile is changed in memory,
 * and saving is left to the caller.
 */
#include "rules/server/EpisodeProgressResetter.h"

#include "base/Log.h"
#include "rules/Saturating.h"

#include <algorithm>
#include <optional>
#include <set>

namespace rules {
namespace {

constexpr std::string_view Prefix = "[EpisodeProgressResetter:ResetProgressToEpisode] ";

using PersonalityKey = std::pair<std::string, std::string>;

// An empty result marks an unknown id, as 0 is the valid position of the first episode.
std::optional<std::size_t> PositionOf(const std::vector<std::string>& episodes, const std::string& id) {
    const auto found = std::find(episodes.begin(), episodes.end(), id);
    if (found == episodes.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - episodes.begin());
}

void ResetCharacterNameIfFirstEpisode(Profile& profile, const StoryConfig& story, const std::string& storyId,
                                      const std::string& resetTo) {
    // The episode list must not be empty here, which the caller has checked. A reset to a later
    // episode keeps the name, since the story is not replayed from its start.
    if (story.episodes.front() == resetTo) {
        profile.playerCharactersNames.Remove(storyId);
    }
}

void MarkStoryIncomplete(Profile& profile, const std::string& storyId) {
    // A story without an entry has nothing to undo, and no entry is added for it.
    if (auto* completed = profile.storyCompletionStatus.TryGet(storyId)) {
        *completed = false;
    }
}

void RollbackLastScript(Profile& profile, const MetaConfig& config, const std::string& storyId,
                        const std::string& resetTo) {
    auto* progress = profile.storiesProgress.TryGet(storyId);
    // Without saved progress there is no script to move back, so this case is not logged as an
    // error.
    if (!progress) {
        return;
    }
    const auto* episode = config.episodes.TryGet(resetTo);
    if (!episode) {
        base::log::Error("[EpisodeProgressResetter:RollbackLastScript] failed to find episode config by id: {}",
                         resetTo);
    } else if (episode->scriptNames.empty()) {
        // Without a first script there is nothing to go back to; the story keeps its progress.
        base::log::Error("[EpisodeProgressResetter:RollbackLastScript] episode {} has no scripts", resetTo);
    } else {
        *progress = episode->scriptNames.front();
    }
}

void ClearAllEpisodeKeyDecisions(Profile& profile, const std::string& episodeId) {
    if (auto* decisions = profile.keyDecisions.TryGet(episodeId)) {
        // The list is emptied but the entry stays, because LocalServer looks the episode up in
        // this map when it records or lists decisions.
        decisions->decisions.clear();
        return;
    }
    base::log::Error("[EpisodeProgressResetter:ClearAllEpisodeKeyDecisions] failed to find key decisions of episode {}",
                     episodeId);
}

void RollbackAvailableEpisodes(Profile& profile, const std::string& storyId, const std::string& episodeId,
                               const std::string& resetToEpisodeId) {
    auto* available = profile.availableEpisodes.TryGet(storyId);
    if (!available) {
        base::log::Error("[EpisodeProgressResetter:RollbackAvailableEpisodes] failed to find available episodes of "
                         "story {}",
                         storyId);
        return;
    }
    // The target itself stays available, as it is the episode to be played again.
    if (episodeId == resetToEpisodeId) {
        return;
    }
    auto& episodes = available->episodes;
    if (const auto found = std::find(episodes.begin(), episodes.end(), episodeId); found != episodes.end()) {
        episodes.erase(found);
    }
}

// Takes back the episode's recorded changes without a floor; the caller floors every touched value once at the end,
// so that a +5 and a -5 in one range cancel out.
void RollbackPersonalityChanges(Profile& profile, const std::string& storyId, const std::string& episodeId,
                                std::set<PersonalityKey>& touched) {
    auto* story = profile.stories.TryGet(storyId);
    auto* episode = story ? story->episodes.TryGet(episodeId) : nullptr;
    if (!episode) {
        return;
    }
    // Each change is undone by its delta: a value of 7 with recorded changes of 5 and -1 goes to 2
    // and then to 3.
    for (const auto& transaction : episode->personalityTransactions) {
        auto* personalities = story->personalitiesByCharacter.TryGet(transaction.characterId);
        auto* value = personalities ? personalities->personalityValues.TryGet(transaction.personalityId) : nullptr;
        if (!value) {
            continue;
        }
        *value = Saturating::Subtract(*value, transaction.delta);
        touched.emplace(transaction.characterId, transaction.personalityId);
    }
    // Emptied so that a second reset does not subtract the same changes again.
    episode->personalityTransactions.clear();
}

void FloorTouchedPersonalities(Profile& profile, const std::string& storyId, const std::set<PersonalityKey>& touched) {
    auto* story = profile.stories.TryGet(storyId);
    if (!story) {
        return;
    }
    // Values outside the touched set are left alone, even negative ones. A touched value of 3 with
    // a recorded 5 taken back stands at -2 and ends at 0.
    for (const auto& [characterId, personalityId] : touched) {
        auto* personalities = story->personalitiesByCharacter.TryGet(characterId);
        auto* value = personalities ? personalities->personalityValues.TryGet(personalityId) : nullptr;
        if (value && *value < 0) {
            *value = 0;
        }
    }
}

} // namespace

void EpisodeProgressResetter::ResetProgressToEpisode(const std::string& resetTo, const std::string& resetFrom,
                                                     const std::string& storyId, Profile& profile,
                                                     const MetaConfig& config) {
    const auto* story = config.stories.TryGet(storyId);
    if (!story) {
        base::log::Error("{}failed to find story config by id: {}", Prefix, storyId);
        return;
    }
    const auto& episodes = story->episodes;
    if (episodes.empty()) {
        base::log::Error("{}story {} doesn't have any episodes", Prefix, storyId);
        return;
    }
    ResetCharacterNameIfFirstEpisode(profile, *story, storyId, resetTo);
    MarkStoryIncomplete(profile, storyId);
    RollbackLastScript(profile, config, storyId, resetTo);
    const auto from = PositionOf(episodes, resetFrom);
    if (!from) {
        base::log::Error("{}failed to find episode id in episodes collection: {}", Prefix, resetFrom);
        return;
    }
    const auto to = PositionOf(episodes, resetTo);
    if (!to) {
        base::log::Error("{}failed to find episode id in episodes collection: {}", Prefix, resetTo);
        return;
    }
    std::set<PersonalityKey> touched;
    // Comparing before the decrement lets the unsigned counter reach position 0 without a wrapped
    // index being used. From 3 to 1 it visits 3, 2 and 1; when the start lies before the target,
    // as with 1 and 3, it visits nothing.
    for (std::size_t position = *from + 1; position-- > *to;) {
        const auto& episodeId = episodes[position];
        // An episode missing from the catalogue is skipped as a whole, and the walk goes on with
        // the one before it.
        if (!config.episodes.Contains(episodeId)) {
            base::log::Error("{}failed to find episode config by id: {}", Prefix, episodeId);
            continue;
        }
        profile.episodesProgress.Set(episodeId, 0.0f);
        ClearAllEpisodeKeyDecisions(profile, episodeId);
        RollbackAvailableEpisodes(profile, storyId, episodeId, resetTo);
        RollbackPersonalityChanges(profile, storyId, episodeId, touched);
    }
    FloorTouchedPersonalities(profile, storyId, touched);
}

} // namespace rules
