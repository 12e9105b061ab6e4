/*
 * Builds new profiles from the catalogue and passes loads, saves and drops on to the profile
 * storage. A new profile is assembled in memory by the helpers below, handed to the profile mode
 * and saved before it is returned. A load that finds a profile runs the migration on it and writes
 * it back only when that changed something. The helpers all fill the one Profile that BuildProfile
 * owns, and some rely on what was put there before, so their order matters.
 */
#include "rules/profile/LocalProfileManager.h"

#include "base/Log.h"
#include "base/Ticks.h"
#include "rules/Maps.h"
#include "rules/catalogue/ITermTranslator.h"
#include "rules/profile/IProfileMigration.h"
#include "rules/profile/IProfileMode.h"
#include "rules/profile/IProfileStorage.h"
#include "rules/server/ITimeProvider.h"

#include <stdexcept>

namespace rules {
namespace {

constexpr std::int64_t StartingSoft = 100;
constexpr std::int64_t StartingHard = 1;
// The first ticket of a new profile is due a day after creation, whatever the ticket cooldown says.
constexpr std::int64_t FirstTicketDelayTicks = 864'000'000'000;

void InitializeStoryStates(Profile& profile, const MetaConfig& config) {
    for (const auto& [storyId, storyConfig] : config.stories) {
        Story story;
        for (std::size_t i = 0; i < storyConfig.episodes.size(); ++i) {
            Episode episode;
            // The first episode starts out purchased and the others do not;
            // InitializeAvailableEpisodes opens the same first episode.
            episode.purchased = i == 0;
            story.episodes.Add(storyConfig.episodes[i], std::move(episode));
        }
        profile.stories.Add(storyId, std::move(story));
    }
}

void InitializeCharactersPersonalities(Profile& profile, const MetaConfig& config) {
    for (const auto& [storyId, storyConfig] : config.stories) {
        const auto* character = config.characters.TryGet(storyConfig.mainCharacterId);
        if (!character) {
            base::log::Error("[LocalProfileManager:InitializeCharactersPersonalities] failed to find characterConfig "
                             "by id: {}. Story id: {}",
                             storyConfig.mainCharacterId, storyId);
            continue;
        }
        // InitializeStoryStates has already added the story, so this extends that entry and keeps
        // its episodes. Values are filed under the character's actorId, not its catalogue id.
        auto& story = Maps::GetOrAdd(profile.stories, storyId);
        auto& values = Maps::GetOrAdd(story.personalitiesByCharacter, character->actorId).personalityValues;
        for (const auto& personalityId : character->personalities) {
            if (config.personalities.Contains(personalityId)) {
                values.Add(personalityId, 0);
            } else {
                base::log::Error("[LocalProfileManager:InitializeCharactersPersonalities] failed to find personality "
                                 "config by id: {}",
                                 personalityId);
            }
        }
    }
}

void InitializeReputation(Profile& profile, const MetaConfig& config) {
    std::vector<const CharacterConfig*> playable;
    std::vector<const CharacterConfig*> others;
    for (const auto& [id, character] : config.characters) {
        (character.playableCharacter ? playable : others).push_back(&character);
    }
    for (const auto* main : playable) {
        for (const auto* other : others) {
            // Pairs each playable character with each of the others: two playable and three others
            // give six entries. The key is both actorIds joined without a separator, the playable
            // one first, so "a" and "b" give "ab".
            profile.reputation.Add(main->actorId + other->actorId, other->defaultReputation);
        }
    }
}

void InitializeDefaultSkinsForCharacters(Profile& profile, const MetaConfig& config) {
    for (const auto& [skinId, skin] : config.skins) {
        const auto* shopItem = config.shopItems.TryGet(skin.shopItem);
        // Skins with a price in the shop are left out; one without a shop item, or with a price of
        // 0, is owned from the start.
        if (shopItem && shopItem->currencyPrice != 0) {
            continue;
        }
        Maps::GetOrAdd(profile.inventory->availableSkins, skin.characterId).skins.push_back(skinId);
        auto& applied = Maps::GetOrAdd(profile.appliedSkins, skin.characterId).skins;
        // Only a skin that passed the price test can be applied, and the first default found for a
        // character and type wins over later ones.
        if (skin.default_ && !applied.Contains(skin.typeId)) {
            applied.Add(skin.typeId, skinId);
            base::log::Info("[InitializeDefaultSkinsForCharacters] Apply skin to {}. Type: {}. Id: {}",
                            skin.characterId, skin.typeId, skinId);
        }
    }
}

void InitializeAvailableEpisodes(Profile& profile, const MetaConfig& config) {
    for (const auto& [storyId, storyConfig] : config.stories) {
        // A story without episodes stops the building of the profile here, since front on an empty
        // vector is undefined.
        if (storyConfig.episodes.empty()) {
            throw std::invalid_argument("The story " + storyId + " has no episodes");
        }
        AvailableEpisodes available;
        available.episodes.push_back(storyConfig.episodes.front());
        profile.availableEpisodes.Add(storyId, std::move(available));
    }
}

} // namespace

Profile LocalProfileManager::BuildProfile(const MetaConfig& config) const {
    Profile profile;
    // Needed before InitializeDefaultSkinsForCharacters, which reads through the inventory without
    // testing it.
    profile.inventory.emplace();
    InitializeStoryStates(profile, config);
    InitializeCharactersPersonalities(profile, config);
    profile.currencies.Add(static_cast<std::int32_t>(CurrencyId::Soft), StartingSoft);
    profile.currencies.Add(static_cast<std::int32_t>(CurrencyId::Hard), StartingHard);
    InitializeReputation(profile, config);
    InitializeDefaultSkinsForCharacters(profile, config);
    // This loop and the three after it give each catalogue story and episode a starting entry, so
    // a new profile already holds those keys.
    for (const auto& [storyId, story] : config.stories) {
        profile.storiesProgress.Add(storyId, std::string());
    }
    for (const auto& [episodeId, episode] : config.episodes) {
        profile.episodesProgress.Add(episodeId, 0.0f);
    }
    for (const auto& [storyId, story] : config.stories) {
        profile.storyCompletionStatus.Add(storyId, false);
    }
    for (const auto& [episodeId, episode] : config.episodes) {
        profile.keyDecisions.Add(episodeId, KeyDecisions{});
    }
    InitializeAvailableEpisodes(profile, config);
    profile.info.emplace().sessionCount = 0;
    // Counted from the server's time and in ticks, the unit of the delay.
    profile.dailyRewardInfo.emplace().rewardReadyTime =
        base::Ticks::FromTimePoint(_timeProvider.GetCurrentServerTime()) + FirstTicketDelayTicks;
    for (const auto& [storyId, story] : config.stories) {
        const auto* character = config.characters.TryGet(story.mainCharacterId);
        // A missing character costs the story only its name entry; the rest of the profile is
        // still built.
        if (!character) {
            base::log::Error("Failed to find character config {} for story {}", story.mainCharacterId, storyId);
            continue;
        }
        // A name the current language lacks shows as its term rather than leaving the story without a name.
        profile.playerCharactersNames.Add(storyId,
                                          _terms.Translate(character->actorName).value_or(character->actorName));
    }
    return profile;
}

base::Task<Profile> LocalProfileManager::CreateProfile(const MetaConfig& config) {
    base::log::Info("[LocalProfileManager] Creating profile");
    Profile profile = BuildProfile(config);
    base::Forget(_profileMode.Modify(profile, config));
    // The answer is not looked at here, so the caller gets the new profile even when it could not
    // be written.
    co_await SaveAsync(profile);
    base::log::Info("[LocalProfileManager] Created profile");
    co_return std::move(profile);
}

base::Task<std::optional<Profile>> LocalProfileManager::LoadAsync(const MetaConfig& config) {
    base::log::Info("[LocalProfileManager] Loading profile");
    auto profile = co_await _localProfileStorage.LoadAsync();
    base::log::Info("[LocalProfileManager] Loaded profile");
    // No usable profile is passed on as none; creating one is left to the caller.
    if (!profile) {
        co_return std::nullopt;
    }
    base::log::Info("[LocalProfileManager] Starting migration");
    // Migrate edits the profile in place, so the caller gets the updated one even if this save
    // fails.
    if (_profileMigration.Migrate(*profile, config)) {
        co_await SaveAsync(*profile);
    }
    base::log::Info("[LocalProfileManager] Finished up migration");
    co_return std::move(profile);
}

base::Task<bool> LocalProfileManager::SaveAsync(const Profile& profile) {
    base::log::Info("[LocalProfileManager] Saving profile");
    // The storage contract reports failure as false instead of throwing, so a failed save is
    // logged as a warning and handed to the caller.
    const bool saved = co_await _localProfileStorage.SaveAsync(profile);
    if (saved) {
        base::log::Info("[LocalProfileManager] Profile saved");
    } else {
        base::log::Warning("[LocalProfileManager] Profile not saved; the next save writes it again");
    }
    co_return saved;
}

base::Task<bool> LocalProfileManager::Drop() {
    co_return co_await _localProfileStorage.Drop();
}

} // namespace rules
