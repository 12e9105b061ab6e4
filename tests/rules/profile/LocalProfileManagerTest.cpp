/*
 * Creates, loads and saves profiles through LocalProfileManager over a small catalogue and a
 * storage held in memory. Creation fills a profile from the catalogue and the profile mode and
 * saves it, while a load runs the migration and saves again only after a change. The storage
 * counts its saves and keeps the last one stored, so tests can compare what was returned with what
 * was written.
 */
#include "rules/profile/LocalProfileManager.h"

#include "../FakeServices.h"
#include "../RulesTestSupport.h"
#include "rules/profile/CreativeProfileMode.h"
#include "rules/profile/IProfileStorage.h"
#include "rules/profile/ProfileMigration.h"
#include "rules/profile/StandardProfileMode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rules {
namespace {

using testing::FakeTerms;
using testing::FakeTimeProvider;
using ::testing::HasSubstr;
using testing::LogCapture;
using ::testing::Not;
using testing::TinyCatalogue;
using Texts = std::vector<std::string>;

// Every attempt is counted, including those told to fail, but the stored profile changes only on
// success. Nothing here suspends, so the manager's tasks can be read at once.
class MemoryStorage final : public IProfileStorage {
public:
    std::optional<Profile> stored;
    int saves = 0;
    bool saveSucceeds = true;

    base::Task<bool> SaveAsync(const Profile& profile) override {
        ++saves;
        if (saveSucceeds) {
            stored = profile;
        }
        co_return saveSucceeds;
    }
    base::Task<std::optional<Profile>> LoadAsync() override { co_return stored; }
    base::Task<bool> Drop() override {
        stored.reset();
        co_return true;
    }
};

// Gives the keys in iteration order, so comparing them also checks the order of the map.
template <typename Map> Texts Keys(const Map& map) {
    Texts keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

class LocalProfileManagerTest : public ::testing::Test {
protected:
    // A and B lead the stories, while X and Y bring starting reputations of 3 and -2. The outfits
    // of A cover three cases: a shop item with a price, one without, and an id, "nowhere", that
    // the shop does not have. x_hair is neither a default skin nor tied to a shop item.
    LocalProfileManagerTest() {
        catalogue.Character("A", true, {"Brave", "Kind"}).Character("X", false, {}, 3);
        catalogue.Character("B", true).Character("Y", false, {}, -2);
        catalogue.Story("School", "A", {"s1", "s2", "s3"}).Story("Movie", "B", {"m1", "m2", "m3"});
        catalogue.ShopItem("priced", "a_gala", CurrencyId::Soft, 5).ShopItem("free", "a_tee");
        catalogue.Skin("a_gala", "A", "Outfit", true, "priced").Skin("a_tee", "A", "Outfit", true, "free");
        catalogue.Skin("a_jeans", "A", "Outfit", true, "nowhere").Skin("x_hair", "X", "Hair");
    }

    Profile Create() {
        auto task = manager.CreateProfile(catalogue.config);
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    TinyCatalogue catalogue;
    FakeTerms terms;
    FakeTimeProvider time;
    MemoryStorage storage;
    ProfileMigration migration;
    StandardProfileMode mode;
    // Built from the members above, so it has to be declared after them.
    LocalProfileManager manager{migration, mode, storage, time, terms};
};

TEST_F(LocalProfileManagerTest, ANewProfileHoldsEveryDefaultInCatalogueOrder) {
    terms.texts["Characters/A"] = "Alice";
    // Set before creation, since the names are resolved while the profile is made and then stored
    // in it.
    terms.untranslated = {"Characters/B"};
    const Profile profile = Create();
    EXPECT_EQ(storage.saves, 1);
    EXPECT_EQ(storage.stored, profile);

    EXPECT_EQ(Keys(profile.stories), (Texts{"School", "Movie"}));
    EXPECT_EQ(Keys(profile.stories.At("Movie").episodes), (Texts{"m1", "m2", "m3"}));
    EXPECT_TRUE(profile.stories.At("Movie").episodes.At("m1").purchased);
    EXPECT_FALSE(profile.stories.At("Movie").episodes.At("m2").purchased);
    EXPECT_EQ(Keys(profile.stories.At("School").personalitiesByCharacter.At("A").personalityValues),
              (Texts{"Brave", "Kind"}));
    // Only the first episode of each story is open at the start.
    EXPECT_EQ(profile.availableEpisodes.At("School").episodes, Texts{"s1"});
    EXPECT_EQ(profile.availableEpisodes.At("Movie").episodes, Texts{"m1"});
    EXPECT_EQ(profile.currencies, (protomodel::Map<std::int32_t, std::int64_t>{{1, 100}, {2, 1}}));
    EXPECT_EQ(profile.currencies.begin()->first, 1);
    // Each key joins a leading character's id with that of another character, and the starting
    // value comes from the latter: "BY" gets the -2 of Y.
    EXPECT_EQ(Keys(profile.reputation), (Texts{"AX", "AY", "BX", "BY"}));
    EXPECT_EQ(profile.reputation.At("BY"), -2);
    EXPECT_EQ(profile.info->sessionCount, 0);
    EXPECT_EQ(profile.dailyRewardInfo->rewardReadyTime, time.nowTicks + 864'000'000'000);
    EXPECT_EQ(Keys(profile.episodesProgress), (Texts{"s1", "s2", "s3", "m1", "m2", "m3"}));
    // The two stories have three episodes each, which makes six entries.
    EXPECT_EQ(Keys(profile.keyDecisions).size(), 6u);
    EXPECT_EQ(profile.storiesProgress.At("School"), "");
    EXPECT_FALSE(profile.storyCompletionStatus.At("Movie"));
    EXPECT_EQ(profile.playerCharactersNames.At("School"), "Alice");
    EXPECT_EQ(profile.playerCharactersNames.At("Movie"), "Characters/B") << "a name without a text keeps its term";
}

TEST_F(LocalProfileManagerTest, NewProfilesOwnTheFreeSkinsAndWearTheFirstDefaultOfEachType) {
    const Profile profile = Create();
    EXPECT_EQ(profile.inventory->availableSkins.At("A").skins, (Texts{"a_tee", "a_jeans"}))
        << "a skin priced in its shop is bought, one whose shop item is unknown is owned";
    // a_gala comes first in the catalogue and is a default too, but it is not owned, so the first
    // owned default is worn.
    EXPECT_EQ(profile.appliedSkins.At("A").skins.At("Outfit"), "a_tee");
    EXPECT_EQ(profile.inventory->availableSkins.At("X").skins, Texts{"x_hair"});
    // x_hair is owned because no shop item prices it, yet it is not a default, so nothing is worn.
    EXPECT_TRUE(profile.appliedSkins.At("X").skins.empty());
}

TEST_F(LocalProfileManagerTest, TheCreativeModeOpensEverything) {
    CreativeProfileMode creative;
    LocalProfileManager creativeManager{migration, creative, storage, time, terms};
    const Profile profile = creativeManager.CreateProfile(catalogue.config).Result();
    EXPECT_EQ(profile.availableEpisodes.At("School").episodes, (Texts{"s1", "s2", "s3"}));
    // The priced skin comes last although the catalogue lists it first: what the mode adds follows
    // the free skins.
    EXPECT_EQ(profile.inventory->availableSkins.At("A").skins, (Texts{"a_tee", "a_jeans", "a_gala"}));
    EXPECT_EQ(storage.stored, profile);
}

TEST_F(LocalProfileManagerTest, CreationReportsCatalogueGapsAndFailsOnAStoryWithoutEpisodes) {
    // No character has the id "Nobody". Creation logs this and goes on, leaving the story without
    // a player name.
    catalogue.Story("Orphan", "Nobody", {"o1"});
    catalogue.config.characters.At("A").personalities.push_back("Gone");
    LogCapture log;
    const Profile profile = Create();
    EXPECT_THAT(log.Text(), HasSubstr("failed to find characterConfig by id: Nobody. Story id: Orphan"));
    EXPECT_THAT(log.Text(), HasSubstr("failed to find personality config by id: Gone"));
    EXPECT_THAT(log.Text(), HasSubstr("Failed to find character config Nobody for story Orphan"));
    EXPECT_FALSE(profile.playerCharactersNames.Contains("Orphan"));

    catalogue.Story("Empty", "A", {});
    // The creation above has already saved once, so the count is cleared to show that the failing
    // one stops before saving.
    storage.saves = 0;
    EXPECT_TRUE(manager.CreateProfile(catalogue.config).IsFailed());
    EXPECT_EQ(storage.saves, 0) << "nothing is saved";
}

TEST_F(LocalProfileManagerTest, ALoadSavesOnlyWhenTheMigrationChangedSomething) {
    // The migration hands out default skins whatever their price; a new profile does not.
    catalogue.config.skins.At("a_gala").default_ = false;
    // Nothing is stored yet, and a load does not create a profile in its place.
    EXPECT_EQ(manager.LoadAsync(catalogue.config).Result(), std::nullopt);
    storage.stored = Create();
    storage.saves = 0;
    EXPECT_EQ(manager.LoadAsync(catalogue.config).Result(), storage.stored);
    EXPECT_EQ(storage.saves, 0);

    // The stored profile does not know this story, so the migration adds it, which counts as a
    // change and causes exactly one save.
    catalogue.Story("Music", "A", {"u1"});
    const auto loaded = manager.LoadAsync(catalogue.config).Result();
    EXPECT_EQ(storage.saves, 1);
    EXPECT_TRUE(loaded->stories.Contains("Music"));
    EXPECT_EQ(storage.stored, loaded);
}

TEST_F(LocalProfileManagerTest, ProfileSavedIsLoggedOnlyWhenTheSaveSucceeded) {
    const Profile profile = Create();
    {
        LogCapture log;
        EXPECT_TRUE(manager.SaveAsync(profile).Result());
        EXPECT_THAT(log.Text(), HasSubstr("[LocalProfileManager] Profile saved"));
    }
    storage.saveSucceeds = false;
    LogCapture log;
    EXPECT_FALSE(manager.SaveAsync(profile).Result());
    EXPECT_THAT(log.Text(), Not(HasSubstr("Profile saved")));
    EXPECT_THAT(log.Text(), HasSubstr("[LocalProfileManager] Profile not saved"));
}

} // namespace
} // namespace rules
