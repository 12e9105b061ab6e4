/*
 * Takes a fully played story back to an earlier episode and checks what is undone, what stays and
 * how a mismatch ends. The fixture fills a profile whose personality values agree with the
 * transactions recorded in its episodes, because the resetter computes the old values by taking
 * those transactions back. Resets edit the profile in place, and some tests run a second one on
 * the result of the first.
 */
#include "rules/server/EpisodeProgressResetter.h"

#include "../RulesTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rules {
namespace {

using testing::LogCapture;
using testing::TinyCatalogue;
using Texts = std::vector<std::string>;

// The delta is what playing added to the value, so a reset subtracts it. The character is fixed to
// KQ, the only one with personalities here.
PersonalityChangeTransaction Change(std::string personality, std::int32_t delta) {
    PersonalityChangeTransaction transaction;
    transaction.characterId = "KQ";
    transaction.personalityId = std::move(personality);
    transaction.delta = delta;
    return transaction;
}

// A story of three played episodes, each with a decision and personality changes.
class EpisodeProgressResetterTest : public ::testing::Test {
protected:
    EpisodeProgressResetterTest() {
        catalogue.Character("KQ", true, {"Brave", "Kind"});
        catalogue.Story("School", "KQ", {"e1", "e2", "e3"});
        profile.playerCharactersNames.Add("School", "Kate");
        profile.storiesProgress.Add("School", "e3_Script2");
        profile.storyCompletionStatus.Add("School", true);
        profile.availableEpisodes.Add("School", AvailableEpisodes{}).episodes = {"e1", "e2", "e3"};
        profile.reputation.Add("KQMelanie", 12);
        auto& story = profile.stories.Add("School", Story{});
        auto& values = story.personalitiesByCharacter.Add("KQ", Personalities{}).personalityValues;
        // These totals must equal the sums of the transactions set further down; changing one
        // without the other makes the expected results wrong.
        values.Add("Brave", 2);
        values.Add("Kind", 6);
        for (const char* id : {"e1", "e2", "e3"}) {
            profile.episodesProgress.Add(id, 1.0f);
            profile.keyDecisions.Add(id, KeyDecisions{}).decisions = {std::string(id) + "_choice"};
            auto& episode = story.episodes.Add(id, Episode{});
            episode.purchased = true;
            episode.rewardTaken = true;
        }
        // Brave: +5 in e1, -5 in e2, +2 in e3 (now 2). Kind: +6 in e3.
        story.episodes.At("e1").personalityTransactions = {Change("Brave", 5)};
        story.episodes.At("e2").personalityTransactions = {Change("Brave", -5)};
        story.episodes.At("e3").personalityTransactions = {Change("Brave", 2), Change("Kind", 6)};
    }

    // Takes the reached episode first and the target second, while the resetter wants the target
    // first. All of them are strings, so the compiler would not notice a swap.
    void Reset(const std::string& from, const std::string& to, const std::string& story = "School") {
        resetter.ResetProgressToEpisode(to, from, story, profile, catalogue.config);
    }

    std::int32_t Value(const std::string& personality) const {
        return profile.stories.At("School").personalitiesByCharacter.At("KQ").personalityValues.At(personality);
    }

    TinyCatalogue catalogue;
    Profile profile;
    EpisodeProgressResetter resetter;
};

TEST_F(EpisodeProgressResetterTest, ResetToTheFirstEpisodeUndoesTheWholeStory) {
    // A full copy from before the reset, needed to show that reputation is left alone.
    const Profile before = profile;
    Reset("e3", "e1");
    for (const char* id : {"e1", "e2", "e3"}) {
        EXPECT_EQ(profile.episodesProgress.At(id), 0.0f) << id;
        EXPECT_TRUE(profile.keyDecisions.At(id).decisions.empty()) << id;
        EXPECT_TRUE(profile.stories.At("School").episodes.At(id).personalityTransactions.empty()) << id;
        EXPECT_TRUE(profile.stories.At("School").episodes.At(id).rewardTaken) << "reward flags stay";
    }
    // The target episode stays open although its progress, decisions and transactions are cleared,
    // so it can be played again.
    EXPECT_EQ(profile.availableEpisodes.At("School").episodes, Texts{"e1"});
    EXPECT_FALSE(profile.storyCompletionStatus.At("School"));
    EXPECT_EQ(profile.storiesProgress.At("School"), "e1_Script1");
    // The player's name is forgotten only on a return to the first episode; a reset to e2 keeps
    // it.
    EXPECT_FALSE(profile.playerCharactersNames.Contains("School"));
    EXPECT_EQ(profile.reputation, before.reputation);
    // Changes taken back together and floored once: 2 - 2 + 5 - 5 = 0 for Brave, 6 - 6 = 0 for Kind.
    EXPECT_EQ(Value("Brave"), 0);
    EXPECT_EQ(Value("Kind"), 0);
}

TEST_F(EpisodeProgressResetterTest, ChangesThatCancelOutAreNotFlooredOneByOne) {
    // +5 then -5 in one episode, from 0: taking both back must give 0, not 5.
    auto& story = profile.stories.At("School");
    // Flooring after each step would go wrong: 0 - 5 is raised to 0, and taking back the -5 then
    // gives 5. Summed first, the changes are 0 and the value stays 0.
    story.personalitiesByCharacter.At("KQ").personalityValues.Set("Brave", 0);
    story.episodes.At("e3").personalityTransactions = {Change("Brave", 5), Change("Brave", -5)};
    // With the same episode as start and target, just that one is undone.
    Reset("e3", "e3");
    EXPECT_EQ(Value("Brave"), 0);

    story.personalitiesByCharacter.At("KQ").personalityValues.Set("Brave", 2);
    // 2 - 5 would be -3, which the floor raises to 0.
    story.episodes.At("e3").personalityTransactions = {Change("Brave", 5)};
    Reset("e3", "e3");
    EXPECT_EQ(Value("Brave"), 0) << "a value never goes below 0";
}

TEST_F(EpisodeProgressResetterTest, ResetToALaterEpisodeKeepsTheEarlierOnes) {
    Reset("e3", "e2");
    EXPECT_EQ(profile.playerCharactersNames.At("School"), "Kate");
    EXPECT_EQ(profile.episodesProgress.At("e1"), 1.0f);
    EXPECT_EQ(profile.availableEpisodes.At("School").episodes, (Texts{"e1", "e2"}));
    EXPECT_EQ(profile.keyDecisions.At("e1").decisions, Texts{"e1_choice"});
    EXPECT_EQ(Value("Brave"), 5) << "e2 and e3 undone: 2 - 2 + 5";

    // Runs on the profile already taken back to e2. The start lies before the target, so there is
    // no episode to undo: e3 still has the 0 from the first reset, e1 keeps its 1, and only the
    // story's progress moves on to e3.
    Reset("e1", "e3");
    EXPECT_EQ(profile.episodesProgress.At("e3"), 0.0f) << "from before to: only name, completion and progress";
    EXPECT_EQ(profile.episodesProgress.At("e1"), 1.0f);
    EXPECT_EQ(profile.storiesProgress.At("School"), "e3_Script1");
}

TEST_F(EpisodeProgressResetterTest, MismatchesAreLoggedAndStopOrSkip) {
    LogCapture log;
    const Profile before = profile;
    // The story is looked up before anything is changed, so an unknown one leaves the profile
    // equal to the copy.
    Reset("e3", "e1", "Nowhere");
    EXPECT_EQ(profile, before);
    // Here the story is known but the start episode is not. The name is already removed when the
    // search for e9 stops the reset, and no episode has been touched.
    Reset("e9", "e1");
    EXPECT_THAT(log.Text(), ::testing::HasSubstr("failed to find story config by id: Nowhere"));
    EXPECT_THAT(log.Text(), ::testing::HasSubstr("failed to find episode id in episodes collection: e9"));
    EXPECT_FALSE(profile.playerCharactersNames.Contains("School")) << "steps before the stop are kept";
    EXPECT_EQ(profile.episodesProgress.At("e1"), 1.0f);
}

} // namespace
} // namespace rules
