/*
 * Brings a profile up to date with a small catalogue, then changes one of the two and checks what
 * a further migration pass adds, moves or corrects. Migrate edits the profile in place and answers
 * whether it changed something. The fixture ends its setup with a pass that must answer true and
 * one that must answer false, so a true in a test comes from what that test altered.
 */
#include "rules/profile/ProfileMigration.h"

#include "../RulesTestSupport.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

using testing::LogCapture;
using testing::TinyCatalogue;
using Texts = std::vector<std::string>;

// A profile that the catalogue below finds up to date.
class ProfileMigrationTest : public ::testing::Test {
protected:
    // The profile is given no stories and no applied skins; the first pass adds them, and the
    // tests read and edit them afterwards.
    ProfileMigrationTest() {
        catalogue.Character("KQ", true, {"Brave", "Kind"}).Character("Melanie", false);
        catalogue.Story("School", "KQ", {"e1", "e2", "e3"});
        // The last argument marks a default skin: kq_hair and mel_hair are the defaults, mel_party
        // and kq_bob are not.
        catalogue.Skin("kq_hair", "KQ", "Hair", true).Skin("mel_hair", "Melanie", "Hair", true);
        catalogue.Skin("mel_party", "Melanie", "Hair").Skin("kq_bob", "KQ", "Hair");
        profile.inventory.emplace();
        profile.currencies.Add(1, 100);
        profile.currencies.Add(2, 1);
        profile.info.emplace().sessionCount = 3;
        profile.dailyRewardInfo.emplace();
        profile.availableEpisodes.Add("School", AvailableEpisodes{}).episodes = {"e1"};
        profile.storyCompletionStatus.Add("School", false);
        // The order matters: the first call fills the gaps, and only then can the second prove
        // that a pass over its own result changes nothing.
        EXPECT_TRUE(migration.Migrate(profile, catalogue.config)) << "the first pass fills the gaps";
        EXPECT_FALSE(migration.Migrate(profile, catalogue.config)) << "an up-to-date profile is left alone";
    }

    const Story& School() const { return profile.stories.At("School"); }

    TinyCatalogue catalogue;
    Profile profile;
    ProfileMigration migration;
};

TEST_F(ProfileMigrationTest, AStoryNewToTheProfileGetsEveryEntry) {
    // The catalogue grows after the profile was migrated, as when new content reaches a player who
    // has already played.
    catalogue.Character("MoviesKQ", true, {"Witty"});
    catalogue.Story("Movie", "MoviesKQ", {"m1", "m2"});
    EXPECT_TRUE(migration.Migrate(profile, catalogue.config));
    const auto& movie = profile.stories.At("Movie");
    // Only the first episode of a new story starts out purchased; the later ones get a record with
    // the flag off.
    EXPECT_TRUE(movie.episodes.At("m1").purchased);
    EXPECT_FALSE(movie.episodes.At("m2").purchased);
    EXPECT_EQ(movie.personalitiesByCharacter.At("MoviesKQ").personalityValues.At("Witty"), 0);
    EXPECT_EQ(profile.storiesProgress.At("Movie"), "");
    EXPECT_EQ(profile.episodesProgress.At("m2"), 0.0f);
    EXPECT_TRUE(profile.keyDecisions.Contains("m2"));
    // Without these the story could never open its next episode.
    EXPECT_EQ(profile.availableEpisodes.At("Movie").episodes, Texts{"m1"});
    EXPECT_FALSE(profile.storyCompletionStatus.At("Movie"));
}

TEST_F(ProfileMigrationTest, AnEpisodeAppendedAfterAFinishedStoryOpensWithTwoTickets) {
    // The finished state needs both parts: full progress in each episode and all three of them
    // opened.
    for (const char* episode : {"e1", "e2", "e3"}) {
        profile.episodesProgress.Set(episode, 1.0f);
    }
    profile.availableEpisodes.At("School").episodes = {"e1", "e2", "e3"};
    catalogue.config.stories.At("School").episodes = {"e1", "e2", "e3", "e4", "e5"};
    // Extra is removed from the stories only, so whatever else the helper added for e4 and e5
    // stays in the catalogue, and School is left as the one story that lists them.
    catalogue.Story("Extra", "KQ", {"e4", "e5"});
    catalogue.config.stories.Remove("Extra");

    EXPECT_TRUE(migration.Migrate(profile, catalogue.config));
    // One episode opens per pass here: e4 follows the finished e3, while e5 has to wait for e4.
    // The two tickets come on top of the one the fixture gave, 1 + 2 = 3.
    EXPECT_EQ(profile.availableEpisodes.At("School").episodes, (Texts{"e1", "e2", "e3", "e4"}));
    EXPECT_EQ(profile.currencies.At(2), 3);
    // The limit is tried from both sides: 0.989 leaves the list at four episodes, 0.99 adds e5.
    profile.episodesProgress.Set("e4", 0.989f);
    migration.Migrate(profile, catalogue.config);
    EXPECT_EQ(profile.availableEpisodes.At("School").episodes.size(), 4u) << "0.989 is not finished";
    profile.episodesProgress.Set("e4", 0.99f);
    migration.Migrate(profile, catalogue.config);
    EXPECT_EQ(profile.availableEpisodes.At("School").episodes.size(), 5u) << "0.99 counts as finished";
}

TEST_F(ProfileMigrationTest, ProgressInAScriptTheContentDroppedGoesOnFromTheReachedEpisode) {
    // The story's opening script, expected below when no opened episode is on record.
    catalogue.config.stories.At("School").scriptId = "e1_Script1";
    struct Case {
        std::string name;
        Texts available;
        std::string progress;
        std::string expected;
    };
    // The replacement is the first script of the last opened episode: with e1 and e2 open,
    // e2_Renamed becomes e2_Script1. In the last case m1_Script1 does exist in the catalogue, but
    // it belongs to Movie, so School goes back to its own e1_Script1.
    const std::vector<Case> cases = {
        {"a script of the story stays", {"e1", "e2"}, "e2_Script2", "e2_Script2"},
        {"no progress stays", {"e1", "e2"}, "", ""},
        {"a dropped script goes to the furthest episode opened", {"e1", "e2"}, "e2_Renamed", "e2_Script1"},
        {"with no episode on record, the first", {}, "Old_Script", "e1_Script1"},
        {"a script of another story is none of this one's", {"e1"}, "m1_Script1", "e1_Script1"},
    };
    // Movie is added and migrated before the loop; otherwise filling in its records would make the
    // first case answer true by itself.
    catalogue.Character("MoviesKQ", true).Story("Movie", "MoviesKQ", {"m1"});
    migration.Migrate(profile, catalogue.config);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        profile.availableEpisodes.At("School").episodes = c.available;
        profile.storiesProgress.Set("School", c.progress);
        LogCapture log;
        // The answer must be true exactly when the progress text was replaced, so the two cases
        // that stay also prove that nothing else was touched.
        EXPECT_EQ(migration.Migrate(profile, catalogue.config), c.progress != c.expected);
        EXPECT_EQ(profile.storiesProgress.At("School"), c.expected);
        if (c.progress != c.expected) {
            EXPECT_NE(log.Text().find("names the script \"" + c.progress + "\", which the content no longer has"),
                      std::string::npos)
                << log.Text();
        }
    }
}

TEST_F(ProfileMigrationTest, DefaultSkinsComeBackExceptOnThePlayableCharacter) {
    profile.appliedSkins.At("Melanie").skins.Set("Hair", "mel_party");
    profile.appliedSkins.At("KQ").skins.Set("Hair", "kq_bob");
    EXPECT_TRUE(migration.Migrate(profile, catalogue.config));
    EXPECT_EQ(profile.appliedSkins.At("Melanie").skins.At("Hair"), "mel_hair");
    EXPECT_EQ(profile.appliedSkins.At("KQ").skins.At("Hair"), "kq_bob");
    // Having worn mel_party does not make it owned; the inventory lists the default skin alone.
    EXPECT_EQ(profile.inventory->availableSkins.At("Melanie").skins, Texts{"mel_hair"});
}

TEST_F(ProfileMigrationTest, DeprecatedPersonalitiesMoveIntoTheirStory) {
    catalogue.Character("Other", false);
    catalogue.config.characters.At("KQ").personalities = {"Brave", "Kind"};
    // Catalogue positions: 0 Brave, 1 Kind.
    Personalities old;
    // The old records name a personality by its position in the catalogue, written as text. "1" is
    // Kind and carries 7 over; "x" is no number and "5" lies past the two entries, so both are
    // dropped.
    old.personalityValues.Add("1", 7);
    old.personalityValues.Add("x", 9);
    old.personalityValues.Add("5", 9);
    profile.personalities.Add("KQ", old);
    // The catalogue has no such character, so there is no story to move the values to; the record
    // still has to go.
    profile.personalities.Add("Nobody", old);
    // The old changes are kept per episode and name no character. The migration finds School and
    // KQ from e2 and writes one transaction per entry in the order added, which puts Kind second.
    EpisodeDataChanges changes;
    changes.personalityChanges.Add("Brave", 2);
    changes.personalityChanges.Add("Kind", -1);
    profile.episodeDataChanges.Add("e2", changes);
    profile.stories.At("School").personalitiesByCharacter.At("KQ").personalityValues.Add("Retired", 4);

    EXPECT_TRUE(migration.Migrate(profile, catalogue.config));
    const auto& values = School().personalitiesByCharacter.At("KQ").personalityValues;
    // 7 and not 6: the moved change of -1 is a record of something already counted and must not be
    // applied again.
    EXPECT_EQ(values.At("Kind"), 7);
    EXPECT_FALSE(values.Contains("Retired")) << "values a character no longer lists are dropped";
    EXPECT_TRUE(profile.personalities.empty());
    EXPECT_TRUE(profile.episodeDataChanges.empty());
    const auto& transactions = School().episodes.At("e2").personalityTransactions;
    ASSERT_EQ(transactions.size(), 2u);
    EXPECT_EQ(transactions[1].characterId, "KQ");
    EXPECT_EQ(transactions[1].personalityId, "Kind");
    EXPECT_EQ(transactions[1].delta, -1);
    // The old records are gone after the move, so a second pass finds nothing to carry over.
    EXPECT_FALSE(migration.Migrate(profile, catalogue.config));
}

TEST_F(ProfileMigrationTest, MissingRecordsAreAdded) {
    profile.info.reset();
    profile.dailyRewardInfo.reset();
    EXPECT_TRUE(migration.Migrate(profile, catalogue.config));
    EXPECT_EQ(profile.info->sessionCount, 1) << "a profile from before the info record has had a session";
    // An added record starts with ready time 0, not with the day of waiting that a newly created
    // profile gets.
    EXPECT_EQ(profile.dailyRewardInfo->rewardReadyTime, 0);
}

} // namespace
} // namespace rules
