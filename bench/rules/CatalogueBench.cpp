// A generated catalogue of 100 stories, 2,000 episodes and 5,000 skins per unit of scale, and a profile that has
// played all of it. Each case is run at scale 1 and 10.
#include "base/Ticks.h"
#include "rules/catalogue/ITermTranslator.h"
#include "rules/catalogue/ITextAssetSource.h"
#include "rules/catalogue/MetaConfigCreator.h"
#include "rules/profile/IProfileStorage.h"
#include "rules/profile/LocalProfileManager.h"
#include "rules/profile/ProfileMigration.h"
#include "rules/profile/ProfileModifiers.h"
#include "rules/profile/StandardProfileMode.h"
#include "rules/server/ITimeProvider.h"

#include <benchmark/benchmark.h>
#include <map>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace {

using nlohmann::json;
using namespace rules;

// The scale multiplies stories and skins but not the length of a story: scale 10 gives 1,000
// stories of 20 episodes each, so 20,000 episodes, and 50,000 skins.
constexpr int StoriesPerScale = 100;
constexpr int EpisodesPerStory = 20;
constexpr int SkinsPerScale = 5'000;
// As in the game, a few heroines are the playable main characters of every story; each story adds a cast of its own.
constexpr int Heroines = 4;

// Answers every term with the term itself, so a lookup never comes back empty and no term file has
// to be read.
class SameTerms final : public ITermTranslator {
public:
    std::optional<std::string> Translate(std::string_view term) const override { return std::string(term); }
};

class NoAssets final : public ITextAssetSource {
public:
    base::Task<std::string> LoadTextAsync(std::string) override { co_return std::string(); }
};

// Always gives the clock's epoch, so a profile built with it does not depend on the day of the
// run.
class FixedTime final : public ITimeProvider {
public:
    base::Task<> InitializeAsync(base::CancellationToken) override { co_return; }
    std::chrono::system_clock::time_point GetCurrentServerTime() override { return {}; }
    bool IsRunning() const override { return true; }
};

// Reports every save and drop as done without keeping anything, and has nothing to load, so a
// profile built on it cannot pick up data from an earlier run.
class NoStorage final : public IProfileStorage {
public:
    base::Task<bool> SaveAsync(const Profile&) override { co_return true; }
    base::Task<std::optional<Profile>> LoadAsync() override { co_return std::nullopt; }
    base::Task<bool> Drop() override { co_return true; }
};

// The comma goes before every id but the first: story 3 gives "s3_e0,s3_e1" and so on up to
// "s3_e19". The ids must match those that GenerateCatalogue gives its episode rows.
std::string EpisodeList(int story) {
    std::string list;
    for (int e = 0; e < EpisodesPerStory; ++e) {
        // The second pair of parentheses makes a std::string first; without it the two literals
        // would be added as pointers, which does not compile.
        list += (e ? "," : "") + ("s" + std::to_string(story) + "_e" + std::to_string(e));
    }
    return list;
}

// Builds each table row by row and returns the whole as JSON text. The rows refer to each other by
// id, so a change to how one id is put together has to be made wherever that id is named. Nothing
// is random: the same scale gives the same text.
std::string GenerateCatalogue(int scale) {
    json root;
    for (const char* name :
         {"skins", "skinTypes", "paidAnswers", "stories", "episodes", "characters", "dailyRewards", "products",
          "shopItems", "itemLists", "shopCategories", "personalities", "keyDecisions", "hints"}) {
        // Every table starts as an empty array, so that those which get no rows below, such as
        // products and hints, still stand in the text as [] and are not absent.
        root[name] = json::array();
    }
    const int stories = StoriesPerScale * scale;
    for (const char* personality : {"Brave", "Kind", "Witty", "Calm"}) {
        root["personalities"].push_back({{"Id", personality}, {"Title", "t"}, {"Description", "d"}, {"Icon", "i"}});
    }
    for (const char* type : {"Hair", "Outfit", "Shoes", "Accessory"}) {
        root["skinTypes"].push_back({{"Id", type}, {"Name", type}, {"Image", "i"}, {"Priority", 0}});
    }
    // The ids hero0 to hero3 are shared by all stories, and each heroine lists all four
    // personalities, among them the two that PlayedProfile records changes for.
    for (int h = 0; h < Heroines; ++h) {
        root["characters"].push_back({{"ActorId", "hero" + std::to_string(h)},
                                      {"ActorName", "Characters/hero"},
                                      {"ActorImage", "i"},
                                      {"Personalities", "Brave,Kind,Witty,Calm"},
                                      {"PlayableCharacter", true}});
    }
    for (int s = 0; s < stories; ++s) {
        const std::string id = "s" + std::to_string(s);
        // The heroines take turns: story 5 is led by hero1, and at scale 1 each leads 25 stories.
        const std::string hero = "hero" + std::to_string(s % Heroines);
        // The story id brings its own "s", so story 3 gets "friends3". The skins below spell the
        // same id as "friends" and a number.
        root["characters"].push_back({{"ActorId", "friend" + id},
                                      {"ActorName", "Characters/friend" + id},
                                      {"ActorImage", "i"},
                                      {"Personalities", ""},
                                      {"DefaultReputation", 5}});
        // ScriptId names the first script of the story's first episode, in the form that the
        // episode rows use for their ScriptNames.
        root["stories"].push_back({{"StoryId", id},
                                   {"StoryName", "n"},
                                   {"Description", "d"},
                                   {"ScriptId", id + "_e0_a"},
                                   {"PreviewImage", "p"},
                                   {"FullPreviewImage", "f"},
                                   {"Characters", hero + ",friend" + id},
                                   {"CustomTags", "new,hot"},
                                   {"Episodes", EpisodeList(s)},
                                   {"Genres", "Romance"},
                                   {"TimeToPass", "1 h"},
                                   {"Age", "16+"},
                                   {"GalleryId", id},
                                   {"Activity", "true"},
                                   {"MainCharacterId", hero},
                                   {"Priority", s % 7}});
        // Ids count from 0 and EpisodeNumber from 1, so "s3_e0" is number 1. Its scripts are
        // "s3_e0_a" and "s3_e0_b"; PlayedProfile relies on the "_b" ending for the last one.
        for (int e = 0; e < EpisodesPerStory; ++e) {
            const std::string episode = id + "_e" + std::to_string(e);
            root["episodes"].push_back({{"EpisodeId", episode},
                                        {"Name", "n"},
                                        {"PreviewImage", "p"},
                                        {"EpisodeNumber", e + 1},
                                        {"ScriptNames", episode + "_a," + episode + "_b"},
                                        {"KeyDecisions", episode + "_k1," + episode + "_k2"},
                                        {"Reward", "soft#15"},
                                        {"DoubleReward", "soft#30"},
                                        {"Duration", "15 min"}});
            root["paidAnswers"].push_back({{"Id", episode + "_paid"}, {"Cost", 20}});
        }
    }
    const char* types[] = {"Hair", "Outfit", "Shoes", "Accessory"};
    for (int k = 0; k < SkinsPerScale * scale; ++k) {
        const std::string id = "skin" + std::to_string(k);
        // Every fifth skin is sold in the shop, 1,000 per unit of scale; for the others the empty
        // id means that no shop row is written.
        const std::string shopItem = k % 5 == 0 ? "item_" + id : "";
        // The remainder keeps the owner among the characters made above. At scale 1, skin 107 is
        // an Accessory of friends7, and skin 10 is a pair of Shoes for hero2 with the shop item
        // "item_skin10". The first two skins per story, 200 at scale 1, are marked as default.
        root["skins"].push_back(
            {{"Id", id},
             {"CharacterId", k % 2 ? "friends" + std::to_string(k % stories) : "hero" + std::to_string(k % Heroines)},
             {"SkinType", types[k % 4]},
             {"Default", k < stories * 2 ? "true" : "false"},
             {"SpineSkin", "spine/" + id},
             {"Image", id + "_icon"},
             {"ShopItem", shopItem},
             {"Order", k}});
        // The skin names its shop item and the shop item names its skin, so both rows are written
        // in the same pass and agree.
        if (!shopItem.empty()) {
            root["shopItems"].push_back({{"Id", shopItem},
                                         {"SlotSize", "Small"},
                                         {"Currency", "Soft"},
                                         {"CurrencyPrice", 40},
                                         {"Category", "looks"},
                                         {"Name", "n"},
                                         {"Description", "d"},
                                         {"Icon", "i"},
                                         {"Item", id},
                                         {"Hidden", "true"},
                                         {"AdsPlacementId", ""},
                                         {"IOSAdsPlacementId", ""}});
        }
    }
    root["itemLists"].push_back(
        {{"Id", "box"}, {"Items", "soft#50-150|25?4, hard#1-2?2, PartTicket#3?3"}, {"Type", "Weighted"}});
    // Every shop item above names this category.
    root["shopCategories"].push_back({{"Id", "looks"}, {"Name", "n"}, {"Hidden", true}});
    for (int day = 1; day <= 7; ++day) {
        root["dailyRewards"].push_back({{"Day", day}, {"Reward", "soft#20"}});
    }
    return root.dump();
}

// Every episode played to its end with its decisions taken and its personality changes recorded, every skin owned.
Profile PlayedProfile(const MetaConfig& config) {
    SameTerms terms;
    FixedTime time;
    NoStorage storage;
    ProfileMigration migration;
    StandardProfileMode mode;
    // The manager lives for this one statement; only the profile it builds is kept and then filled
    // in below.
    Profile profile = LocalProfileManager(migration, mode, storage, time, terms).BuildProfile(config);
    ProfileModifiers::UnlockAllEpisodesCheat(profile, config);
    ProfileModifiers::AddAllSkins(profile, config);
    // The walk follows the catalogue and not the profile, so each story and episode that the
    // catalogue holds is marked as played.
    for (const auto& [storyId, story] : config.stories) {
        auto& state = profile.stories.At(storyId);
        for (const auto& episodeId : story.episodes) {
            profile.episodesProgress.Set(episodeId, 1.0f);
            // The catalogue's whole list is copied, so for "s0_e0" both "_k1" and "_k2" count as
            // taken.
            profile.keyDecisions.At(episodeId).decisions = config.episodes.At(episodeId).keyDecisions;
            auto& episode = state.episodes.At(episodeId);
            episode.purchased = episode.rewardTaken = true;
            // Two changes per episode make 40 per story and 4,000 per unit of scale, all on the
            // stories' main characters. They make up a part of the profile that grows with play.
            for (const char* personality : {"Brave", "Kind"}) {
                PersonalityChangeTransaction change;
                change.characterId = story.mainCharacterId;
                change.personalityId = personality;
                change.delta = 2;
                episode.personalityTransactions.push_back(change);
            }
        }
        // Progress stands at the last script of the last episode, "s0_e19_b" for story 0. back()
        // needs a story with at least one episode, which every generated story has.
        profile.storiesProgress.Set(storyId, story.episodes.back() + "_b");
        profile.storyCompletionStatus.Set(storyId, true);
    }
    return profile;
}

struct Scale {
    std::string catalogue;
    std::string profile;
};

// Builds the texts for a scale on the first request and keeps them, since the library may call a
// benchmark function several times while it settles on an iteration count. References handed out
// earlier stay valid when another scale is added, because a std::map does not move its elements.
const Scale& Data(int scale) {
    static std::map<int, Scale> made;
    auto found = made.find(scale);
    if (found == made.end()) {
        // The level holds for the whole process from here on, so the timed loops run without the
        // messages below warning too.
        spdlog::set_level(spdlog::level::warn);
        NoAssets assets;
        SameTerms terms;
        Scale data{GenerateCatalogue(scale), {}};
        // The profile is made from this very catalogue, so its story, episode and skin ids are the
        // ones that the catalogue holds.
        data.profile = PlayedProfile(MetaConfigCreator(assets, terms).Convert(data.catalogue)).Encode();
        found = made.emplace(scale, std::move(data)).first;
    }
    return found->second;
}

// Times the JSON parser alone, as a yardstick for how much of LoadCatalogueAndPlayedProfile goes
// into reading the text.
void ParseCatalogueJson(benchmark::State& state) {
    const auto& data = Data(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(json::parse(data.catalogue));
    }
    // The total over all iterations, from which the library reports bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.catalogue.size()));
}
BENCHMARK(ParseCatalogueJson)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Times the conversion of the catalogue, the decoding of the profile and its migration together.
// The helpers are built once, outside the timed loop.
void LoadCatalogueAndPlayedProfile(benchmark::State& state) {
    const auto& data = Data(static_cast<int>(state.range(0)));
    NoAssets assets;
    SameTerms terms;
    MetaConfigCreator creator(assets, terms);
    ProfileMigration migration;
    for (auto _ : state) {
        const MetaConfig config = creator.Convert(data.catalogue);
        // Decoded anew each time, so that every migration starts from the stored bytes and not
        // from a profile that has already been migrated.
        Profile profile = Profile::Decode(data.profile);
        benchmark::DoNotOptimize(migration.Migrate(profile, config));
    }
    state.counters["profile bytes"] = static_cast<double>(data.profile.size());
}
// Each Arg arrives as state.range(0) and is the scale handed to Data.
BENCHMARK(LoadCatalogueAndPlayedProfile)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
