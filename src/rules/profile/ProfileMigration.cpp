/*
 * Brings a loaded profile in line with the current catalogue, so that later code finds the entries
 * it looks up by story, episode, skin or character. Migrate runs a fixed chain of steps over one
 * mutable profile, and the answers of the steps are joined into one flag that tells whether
 * anything changed. Some steps fill gaps and leave existing entries alone. Others convert data
 * kept in an older shape and then clear it, so that it is converted once. The steps share no state
 * but the profile itself, and several rely on what an earlier one has put there.
 */
#include "rules/profile/ProfileMigration.h"

#include "base/Log.h"
#include "rules/Maps.h"
#include "rules/Saturating.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace rules {
namespace {

// Progress counts as finished within this distance of 1: 0.995 does, 0.98 does not.
constexpr float FinishedTolerance = 0.01f;
constexpr std::int64_t TicketsForAppendedEpisode = 2;

bool Holds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A position written as decimal text, white space and a sign allowed; none when it is no such number.
std::optional<std::int64_t> ReadPosition(std::string_view text) {
    // Trimming is done by hand because std::from_chars skips no leading white space. Text of
    // nothing but white space has no first character to keep and gives none.
    const auto first = text.find_first_not_of(" \t\n\v\f\r");
    const auto last = text.find_last_not_of(" \t\n\v\f\r");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, last - first + 1);
    // std::from_chars accepts a minus sign but not a plus, so the plus is taken off first. A lone
    // "+" then leaves empty text, which fails to parse.
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" gives 12, while "12x" stops early and gives none. A
    // number beyond 32 bits, such as "3000000000", sets the error and gives none too.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Takes the first match in the catalogue's order, so a character who leads several stories is tied
// to one of them only.
const StoryConfig* FirstStoryWithMainCharacter(const MetaConfig& config, const std::string& characterId) {
    for (const auto& [id, story] : config.stories) {
        if (story.mainCharacterId == characterId) {
            return &story;
        }
    }
    return nullptr;
}

const StoryConfig* FirstStoryWithEpisode(const MetaConfig& config, const std::string& episodeId) {
    for (const auto& [id, story] : config.stories) {
        if (Holds(story.episodes, episodeId)) {
            return &story;
        }
    }
    return nullptr;
}

// A script belongs to the story when it is the story's own opening script or is listed by one of
// its episodes. Episodes without a config are passed over.
bool StoryHasScript(const StoryConfig& story, const MetaConfig& config, const std::string& script) {
    if (script == story.scriptId) {
        return true;
    }
    return std::any_of(story.episodes.begin(), story.episodes.end(), [&](const std::string& episodeId) {
        const auto* episode = config.episodes.TryGet(episodeId);
        return episode != nullptr && Holds(episode->scriptNames, script);
    });
}

/// The furthest episode of the story, in catalogue order, that the player has opened; the first when none is.
const EpisodeConfig* ReachedEpisode(const Profile& profile, const StoryConfig& story, const MetaConfig& config) {
    const auto* available = profile.availableEpisodes.TryGet(story.storyId);
    const EpisodeConfig* reached = nullptr;
    for (const auto& episodeId : story.episodes) {
        const auto* episode = config.episodes.TryGet(episodeId);
        // Episodes without a config or without scripts can't be gone on from. Leaving them out
        // lets the caller take the first script of whatever is returned; null means that no
        // episode of the story qualifies.
        if (episode == nullptr || episode->scriptNames.empty()) {
            continue;
        }
        // The first usable episode is taken unconditionally, then replaced by each later one that
        // is open. With episodes A, B, C and A and C open, the result is C, even though B is
        // closed.
        if (reached == nullptr || (available != nullptr && Holds(available->episodes, episodeId))) {
            reached = episode;
        }
    }
    return reached;
}

} // namespace

bool ProfileMigration::Migrate(Profile& profile, const MetaConfig& config) {
    bool changed = false;
    // The order matters. This step marks a story's first episode as purchased only when it adds
    // the entry itself, so it has to run before MigratePersonalityChangeTransactions, which
    // creates missing episodes without that mark. MigratePersonalities likewise writes over the
    // zeros set here. The |= operator does not short-circuit, so a step runs whatever the ones
    // before it answered.
    changed |= MigrateStoryStates(profile, config);
    changed |= MigrateStoryProgress(profile, config);
    changed |= AddNewEpisodeIfAllWasCompletedPreviously(profile, config);
    changed |= AddDefaultSkinsForCharacters(profile, config);
    changed |= MigrateKeyDecisions(profile, config);
    changed |= InitializeProfileInfo(profile);
    changed |= MigratePersonalities(profile, config);
    changed |= RemoveDeprecatedPersonalities(profile, config);
    changed |= MigratePersonalityChangeTransactions(profile, config);
    changed |= MigrateDailyRewardInfo(profile);
    changed |= AddEntriesOfNewStories(profile, config);
    return changed;
}

bool ProfileMigration::MigrateStoryStates(Profile& profile, const MetaConfig& config) {
    bool changed = false;
    for (const auto& [storyId, storyConfig] : config.stories) {
        if (!profile.stories.Contains(storyId)) {
            profile.stories.Add(storyId, Story{});
            changed = true;
        }
        auto& story = profile.stories.At(storyId);
        for (std::size_t i = 0; i < storyConfig.episodes.size(); ++i) {
            const auto& episodeId = storyConfig.episodes[i];
            if (!story.episodes.Contains(episodeId)) {
                Episode episode;
                // Only the first episode of a story starts out purchased. Entries that already
                // exist keep their state.
                episode.purchased = i == 0;
                story.episodes.Add(episodeId, std::move(episode));
                changed = true;
            }
        }
        const auto& characterId = storyConfig.mainCharacterId;
        const auto* character = config.characters.TryGet(characterId);
        // A missing character config is logged but does not stop the migration. The story still
        // gets an entry for that character, with no values in it.
        if (!character) {
            base::log::Error("[ProfileMigration:MigrateStoryStates] failed to find character config by id: {}",
                             characterId);
        }
        if (auto* personalities = story.personalitiesByCharacter.TryGet(characterId)) {
            if (!character) {
                continue;
            }
            for (const auto& personalityId : character->personalities) {
                // Adds only the ids that are absent, at 0, so values the player has earned stay.
                // This also fills an entry that was made empty while the character had no config.
                if (!personalities->personalityValues.Contains(personalityId)) {
                    personalities->personalityValues.Add(personalityId, 0);
                    changed = true;
                }
            }
            continue;
        }
        Personalities personalities;
        if (character) {
            for (const auto& personalityId : character->personalities) {
                personalities.personalityValues.Add(personalityId, 0);
            }
        }
        story.personalitiesByCharacter.Add(characterId, std::move(personalities));
        changed = true;
    }
    return changed;
}

bool ProfileMigration::MigrateStoryProgress(Profile& profile, const MetaConfig& config) {
    bool changed = false;
    for (const auto& [storyId, storyConfig] : config.stories) {
        if (!profile.storiesProgress.Contains(storyId)) {
            profile.storiesProgress.Add(storyId, std::string());
            changed = true;
            continue;
        }
        auto& progress = profile.storiesProgress.At(storyId);
        // Empty progress is valid and stands for a story that has no saved script, so it is
        // neither checked nor logged.
        if (progress.empty() || StoryHasScript(storyConfig, config, progress)) {
            continue;
        }
        // Saved progress that names a script the content dropped would leave the story with no episode to open.
        const EpisodeConfig* episode = ReachedEpisode(profile, storyConfig, config);
        const std::string fallback = episode != nullptr ? episode->scriptNames.front() : std::string();
        base::log::Error("[ProfileMigration:MigrateStoryProgress] the progress of story {} names the script \"{}\", "
                         "which the content no longer has; the story goes on from {}",
                         storyId, progress,
                         episode != nullptr
                             ? fmt::format("\"{}\", the first script of episode {}", fallback, episode->episodeId)
                             : fmt::format("its first script \"{}\"", storyConfig.scriptId));
        // When no episode is usable this stores empty text, which the check above accepts on the
        // next run, so the error isn't logged again for the same story.
        progress = fallback;
        changed = true;
    }
    return changed;
}

// Handles a story that gained episodes after the player had finished it: the episode after a
// finished one is opened and tickets are added to the Hard currency. It needs a balance of that
// currency in the profile; the local storage refuses to load a profile without one.
bool ProfileMigration::AddNewEpisodeIfAllWasCompletedPreviously(Profile& profile, const MetaConfig& config) {
    bool changed = false;
    for (const auto& [storyId, storyConfig] : config.stories) {
        const auto& episodes = storyConfig.episodes;
        for (const auto& episodeId : episodes) {
            if (!config.episodes.Contains(episodeId)) {
                continue;
            }
            const auto* progress = profile.episodesProgress.TryGet(episodeId);
            // An episode with no saved progress gets 0 and counts as unfinished, so it can't open
            // its successor in this pass.
            if (!progress) {
                profile.episodesProgress.Add(episodeId, 0.0f);
                changed = true;
                continue;
            }
            if (std::fabs(*progress - 1.0f) > FinishedTolerance) {
                continue;
            }
            const auto position = std::find(episodes.begin(), episodes.end(), episodeId);
            if (position + 1 == episodes.end()) {
                continue;
            }
            const auto& successor = *(position + 1);
            auto* available = profile.availableEpisodes.TryGet(storyId);
            // An already open successor brings no tickets, which keeps a repeated migration from
            // paying twice for the same episode.
            if (!available || Holds(available->episodes, successor)) {
                continue;
            }
            auto& tickets = profile.currencies.At(static_cast<std::int32_t>(CurrencyId::Hard));
            available->episodes.push_back(successor);
            tickets = Saturating::Add(tickets, TicketsForAppendedEpisode);
            changed = true;
            // At most one episode per story is opened in a call. With A and B finished and only A
            // open, this call opens B and adds 2 tickets; C has to wait for the next call.
            break;
        }
    }
    return changed;
}

// Makes sure that the player owns each default skin and that its character wears some skin of that
// type. The inventory must be present, since value() throws without one; the local storage refuses
// such a profile on load.
bool ProfileMigration::AddDefaultSkinsForCharacters(Profile& profile, const MetaConfig& config) {
    bool changed = false;
    for (const auto& [skinId, skin] : config.skins) {
        if (!skin.default_) {
            continue;
        }
        auto& inventory = profile.inventory.value();
        if (!inventory.availableSkins.Contains(skin.characterId)) {
            inventory.availableSkins.Add(skin.characterId, SkinCollection{});
            changed = true;
        }
        auto& owned = inventory.availableSkins.At(skin.characterId).skins;
        if (!Holds(owned, skinId)) {
            owned.push_back(skinId);
            changed = true;
        }
        if (!profile.appliedSkins.Contains(skin.characterId)) {
            profile.appliedSkins.Add(skin.characterId, AppliedSkinCollection{});
            changed = true;
        }
        auto& applied = profile.appliedSkins.At(skin.characterId).skins;
        const auto* character = config.characters.TryGet(skin.characterId);
        const bool playable = character && character->playableCharacter;
        const auto* current = applied.TryGet(skin.typeId);
        // A playable character keeps the skin already applied for the type, as it may be the
        // player's choice. Any other character, including one without a config, is put back to the
        // catalogue's default.
        if (!current || (!playable && *current != skinId)) {
            applied.Set(skin.typeId, skinId);
            changed = true;
        }
    }
    return changed;
}

bool ProfileMigration::MigrateKeyDecisions(Profile& profile, const MetaConfig& config) {
    bool changed = false;
    for (const auto& [episodeId, episode] : config.episodes) {
        if (!profile.keyDecisions.Contains(episodeId)) {
            profile.keyDecisions.Add(episodeId, KeyDecisions{});
            changed = true;
        }
    }
    return changed;
}

bool ProfileMigration::InitializeProfileInfo(Profile& profile) {
    if (profile.info) {
        return false;
    }
    // A profile from before the info record has had at least one session.
    profile.info.emplace().sessionCount = 1;
    return true;
}

// Converts old values keyed by a position in the catalogue's list of personalities into values
// keyed by id, stored under the story that the character leads. If the list runs brave, kind, the
// key "1" becomes kind. The positions are read against the current catalogue order.
bool ProfileMigration::MigratePersonalities(Profile& profile, const MetaConfig& config) {
    if (profile.personalities.empty()) {
        return false;
    }
    std::vector<const std::string*> personalityIds;
    for (const auto& [id, personality] : config.personalities) {
        personalityIds.push_back(&id);
    }
    for (const auto& [characterId, old] : profile.personalities) {
        for (const auto& [key, value] : old.personalityValues) {
            const auto* story = FirstStoryWithMainCharacter(config, characterId);
            const auto position = ReadPosition(key);
            // A value whose character leads no story, or whose key is no position in the list, is
            // passed over and then lost when the old map is cleared.
            if (!story || !position || *position < 0 || *position >= static_cast<std::int64_t>(personalityIds.size())) {
                continue;
            }
            auto& values =
                Maps::GetOrAdd(Maps::GetOrAdd(profile.stories, story->storyId).personalitiesByCharacter, characterId)
                    .personalityValues;
            // Set replaces the 0 that MigrateStoryStates has put there. An id that is not among
            // the character's own is taken out again by RemoveDeprecatedPersonalities, which runs
            // next.
            values.Set(*personalityIds[static_cast<std::size_t>(*position)], value);
        }
    }
    profile.personalities.clear();
    return true;
}

bool ProfileMigration::RemoveDeprecatedPersonalities(Profile& profile, const MetaConfig& config) {
    bool changed = false;
    for (const auto& [storyId, storyConfig] : config.stories) {
        auto* story = profile.stories.TryGet(storyId);
        const auto* character = config.characters.TryGet(storyConfig.mainCharacterId);
        auto* personalities = story ? story->personalitiesByCharacter.TryGet(storyConfig.mainCharacterId) : nullptr;
        // Without a character config there is no list to compare with, so the values are kept
        // rather than all dropped.
        if (!personalities || !character) {
            continue;
        }
        // The ids are gathered first and removed afterwards, so that the map is not changed while
        // it is being walked.
        std::vector<std::string> dropped;
        for (const auto& [personalityId, value] : personalities->personalityValues) {
            if (!Holds(character->personalities, personalityId)) {
                dropped.push_back(personalityId);
            }
        }
        for (const auto& personalityId : dropped) {
            personalities->personalityValues.Remove(personalityId);
            changed = true;
        }
    }
    return changed;
}

// Turns the old changes per episode into transactions on that episode, credited to the story's
// main character. The personality values themselves are not touched here.
bool ProfileMigration::MigratePersonalityChangeTransactions(Profile& profile, const MetaConfig& config) {
    if (profile.episodeDataChanges.empty()) {
        return false;
    }
    for (const auto& [episodeId, changes] : profile.episodeDataChanges) {
        const auto* storyConfig = FirstStoryWithEpisode(config, episodeId);
        if (!storyConfig) {
            continue;
        }
        auto& story = Maps::GetOrAdd(profile.stories, storyConfig->storyId);
        auto& episode = Maps::GetOrAdd(story.episodes, episodeId);
        for (const auto& [personalityId, delta] : changes.personalityChanges) {
            PersonalityChangeTransaction transaction;
            transaction.characterId = storyConfig->mainCharacterId;
            transaction.personalityId = personalityId;
            transaction.delta = delta;
            episode.personalityTransactions.push_back(std::move(transaction));
        }
    }
    // Clearing makes the conversion happen once; a second pass over the same changes would append
    // the transactions again. Changes of an episode that no story lists are dropped here as well.
    profile.episodeDataChanges.clear();
    return true;
}

bool ProfileMigration::MigrateDailyRewardInfo(Profile& profile) {
    if (profile.dailyRewardInfo) {
        return false;
    }
    // A ready time of 0 makes the first ticket due at the first check.
    profile.dailyRewardInfo.emplace();
    return true;
}

bool ProfileMigration::AddEntriesOfNewStories(Profile& profile, const MetaConfig& config) {
    // Without these a story added to the catalogue after the profile was made could never open its next episode.
    bool changed = false;
    for (const auto& [storyId, storyConfig] : config.stories) {
        if (!profile.availableEpisodes.Contains(storyId)) {
            AvailableEpisodes available;
            // A new entry opens the story's first episode, and a story without episodes gets an
            // empty list. AddNewEpisodeIfAllWasCompletedPreviously skips a story that has no
            // entry, so it can extend this one from the next call on.
            if (!storyConfig.episodes.empty()) {
                available.episodes.push_back(storyConfig.episodes.front());
            }
            profile.availableEpisodes.Add(storyId, std::move(available));
            changed = true;
        }
        if (!profile.storyCompletionStatus.Contains(storyId)) {
            profile.storyCompletionStatus.Add(storyId, false);
            changed = true;
        }
    }
    return changed;
}

} // namespace rules
