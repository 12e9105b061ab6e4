/*
 * Builds one large, fully determined profile for tests to share. An outer loop over three stories
 * fills the skin, reputation and progress maps, and an inner loop over twelve episodes fills
 * decisions, hints and transactions. No clock or random source is read, so two calls give equal
 * profiles.
 */
#pragma once

#include "model/proto/player/profile.pm.h"

#include <string>

// A profile after every story of a three-story catalogue was played through, with all its maps filled.
inline protomodel::player::Profile PlayedProfile() {
    const char* stories[] = {"StorySchool", "StoryMovie", "StoryMusic"};
    const char* heroines[] = {"KQ", "MoviesKQ", "MusicKQ"};
    const char* personalities[] = {"Brave", "Kind", "Witty", "Shy"};
    constexpr int kEpisodes = 12;
    constexpr int kCast = 8;

    protomodel::player::Profile profile;
    profile.currencies.Add(1, 12'345);
    profile.currencies.Add(2, 7);
    auto& inventory = profile.inventory.emplace();
    for (int s = 0; s < 3; ++s) {
        std::string story = stories[s];
        std::string heroine = heroines[s];
        // These references point into entries of the outer maps; each pass takes new ones, and no
        // entry is added to those outer maps while they are in use.
        auto& owned = inventory.availableSkins.Add(heroine, {}).skins;
        auto& applied = profile.appliedSkins.Add(heroine, {}).skins;
        for (const char* type : {"hair", "dress", "shoes", "face"}) {
            for (int k = 0; k < 3; ++k) {
                owned.push_back(heroine + "_" + type + "_" + std::to_string(k));
            }
            // The applied skin is number 1 of the three just owned, so whatever is worn is also in
            // the inventory.
            applied.Add(type, heroine + "_" + type + "_1");
        }
        profile.playerCharactersNames.Add(story, "Alexandra");
        profile.storiesProgress.Add(story, story + "_E12_S4");
        profile.storyCompletionStatus.Add(story, true);
        for (int c = 0; c < kCast; ++c) {
            // Runs from -7 for c = 0 to 14 for c = 7, so both signs occur.
            profile.reputation.Add(heroine + story + "Char" + std::to_string(c), c * 3 - 7);
        }
        auto& available = profile.availableEpisodes.Add(story, {}).episodes;
        auto& record = profile.stories.Add(story, {});
        auto& values = record.personalitiesByCharacter.Add(heroine, {}).personalityValues;
        for (const char* personality : personalities) {
            values.Add(personality, 4);
        }
        for (int e = 1; e <= kEpisodes; ++e) {
            std::string episodeId = story + "_E" + std::to_string(e);
            profile.episodesProgress.Add(episodeId, 1.0f);
            profile.keyDecisions.Add(episodeId, {}).decisions = {episodeId + "_choice_a", episodeId + "_choice_b"};
            available.push_back(episodeId);
            auto& episode = record.episodes.Add(episodeId, {});
            episode.purchased = true;
            episode.rewardTaken = e % 2 == 0;
            for (int t = 0; t < 6; ++t) {
                // Over the six turns the deltas go -1, 0, 1, -1, 0, 1 and the personalities wrap
                // round after the fourth.
                episode.personalityTransactions.push_back({heroine, personalities[t % 4], t % 3 - 1});
            }
            profile.viewedHints.push_back(episodeId + "_hint");
        }
    }
    profile.info.emplace().sessionCount = 58;
    auto& daily = profile.dailyRewardInfo.emplace();
    daily.lastCollectedDay = 5;
    daily.collectedTime = 639'000'000'000'000'000;
    // Later than collectedTime by 864,000,000,000, one day in units of 100 ns.
    daily.rewardReadyTime = 639'000'864'000'000'000;
    profile.partTicketsAmount = 6;
    return profile;
}
