/*
 * Runs story commands from small scripts and compares both the lines they produce and the profile
 * they leave behind. Most tests prepare the player's state through Live() or the catalogue, play a
 * script, then read the output with Seen() and step on with Tap(). Seen() hands over what came
 * since the last call, so each expectation covers one stretch of the story. The saved result is
 * read from the server's profile, apart from what the script itself printed. Several tests replay
 * under new script names on the same running story, which is why they put their state back first.
 */
#include "StoryScriptTest.h"

#include <gmock/gmock.h>

namespace story::testing {
namespace {

using ::testing::HasSubstr;

class CommandsTest : public StoryScriptTest {
protected:
    // Reads the saved value from the profile of the School story, not the script variable that
    // @getPersonality fills.
    std::int32_t Personality(const std::string& character, const std::string& personality) {
        return server.Profile()->stories.At("School").personalitiesByCharacter.At(character).personalityValues.At(
            personality);
    }
};

TEST_F(CommandsTest, PersonalitiesChangeAreReadAndBranchTheStory) {
    // Brave stands at 3 and Kind at 5, so the first comparison takes the second path. In the last
    // comparison Wise has no value, and both links lead to the same label, so a jump in either
    // direction would show "Braver." instead of the expected line. Command names are written with
    // both a capital and a small first letter, and both must work.
    Play(R"(@changePersonality characterId:KQ personalityId:Brave changeValue:3
@ChangePersonality characterId:KQ personalityId:Kind changeValue:5
@changePersonality characterId:KQ personalityId:Kind
@getPersonality characterId:KQ personalityId:Kind
Kind is {PersonalityValue} for {LastCheckedPersonality}.
@getPersonality characterId:KQ personalityId:Wise
Unmoved is {PersonalityValue} for {LastCheckedPersonality}.
@PersonalitiesComparison CharacterId:KQ Personality1Id:Brave Personality2Id:Kind Path1Link:.braver Path2Link:.kinder
Not here.
# braver
Braver.
@stop
# kinder
Kinder.
@PersonalitiesComparison CharacterId:KQ Personality1Id:Brave Personality2Id:Wise Path1Link:.braver Path2Link:.braver
No value, no jump.
)");
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Kind is 5 for Kind."}));
    Tap();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Unmoved is 0 for Wise."})) << "nothing of the last check is left";
    Tap();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Kinder."}));
    Tap();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: No value, no jump."}));
    EXPECT_EQ(Personality("KQ", "Brave"), 3);
    EXPECT_EQ(Personality("KQ", "Kind"), 5);
    // Three @changePersonality lines ran: 3 for Brave, 5 for Kind and one without a value. That
    // last one is recorded with a delta of 0 and leaves Kind at 5.
    const auto& changes = server.Profile()->stories.At("School").episodes.At("e1").personalityTransactions;
    ASSERT_EQ(changes.size(), 3u) << "a change left without a value still counts, by 0";
    EXPECT_EQ(changes[2].delta, 0);
}

TEST_F(CommandsTest, EqualPersonalitiesTakeTheFirstPath) {
    // The label for the second path stands directly below the command, so a comparison that failed
    // to jump would fall through and print "Two." Only a real jump to the first path passes.
    Play(R"(@changePersonality characterId:KQ personalityId:Brave changeValue:2
@changePersonality characterId:KQ personalityId:Kind changeValue:2
@PersonalitiesComparison CharacterId:KQ Personality1Id:Brave Personality2Id:Kind Path1Link:.one Path2Link:.two
# two
Two.
@stop
# one
One.
)");
    EXPECT_EQ(Seen(), (Lines{"Dialogue: One."}));
}

TEST_F(CommandsTest, ReputationIsChangedReadAndCompared) {
    struct Case {
        int first;
        int second;
        std::string expected;
    };
    // The pair 0, 0 stands for characters with no reputation entry at all, since nothing is set
    // for it below. Missing entries and the equal pair 4, 4 both take the first path; only a
    // higher second value, as in 2 against 5, takes the other.
    const std::vector<Case> cases = {{0, 0, "One."}, {2, 5, "Two."}, {5, 2, "One."}, {4, 4, "One."}};
    Start();
    int run = 0;
    for (const auto& c : cases) {
        // Clears what the previous case set, without which 0, 0 would not be a case of missing
        // entries.
        Live().reputation = {};
        if (c.first != 0 || c.second != 0) {
            // The key is the main character's id followed directly by the other's: KQ and Anna
            // give KQAnna.
            Live().reputation.Set("KQAnna", c.first);
            Live().reputation.Set("KQBen", c.second);
        }
        Play(
            R"(@ReputationComparison MainCharacterId:KQ FirstCharacterId:Anna SecondCharacterId:Ben Path1Link:.one Path2Link:.two
# two
Two.
@stop
# one
One.
)",
            "compare" + std::to_string(run++));
        EXPECT_EQ(Seen(), (Lines{"Dialogue: " + c.expected})) << c.first << " against " << c.second;
    }
}

TEST_F(CommandsTest, ReputationChangesAreSavedAndReadIntoTheRelationVariable) {
    // A relation never changed reads as 0, and the changes add up: -4 and then 1 give -3. The
    // variable holds what the last @GetReputation read, so the command is repeated before the
    // second line.
    Play(R"(@GetReputation MainCharacterId:KQ CharacterId:Anna
Before: {G_RelationToPlayer}.
@ChangeReputation MainCharacterId:KQ CharacterId:Anna ValueChange:-4
@changeReputation MainCharacterId:KQ CharacterId:Anna ValueChange:1
@getReputation MainCharacterId:KQ CharacterId:Anna
After: {G_RelationToPlayer}.
)");
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Before: 0."}));
    Tap();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: After: -3."}));
    EXPECT_EQ(server.Profile()->reputation.At("KQAnna"), -3);
}

TEST_F(CommandsTest, ChangeSkinAppliesAnOwnedSkinAndTakesItOffWithoutEnabled) {
    catalogue.Skin("kq_bob", "KQ", "Hair").Skin("kq_long", "KQ", "Hair", true);
    Start();
    // The inventory has to exist and list the skin under its character before the script runs,
    // because the test is about a skin the player owns.
    Live().inventory.emplace();
    Live().inventory->availableSkins.Set("KQ", {});
    Live().inventory->availableSkins.At("KQ").skins = {"kq_bob", "kq_long"};
    Play(R"(@ChangeSkin characterId:KQ skinId:kq_bob enabled:true
Applied.
@ChangeSkin characterId:KQ skinId:kq_bob
Taken off.
)");
    EXPECT_EQ(server.Profile()->appliedSkins.At("KQ").skins.At("Hair"), "kq_bob");
    Tap();
    // Leaving out enabled works like switching it off. The Hair entry stays in the profile with no
    // skin named in it.
    EXPECT_EQ(server.Profile()->appliedSkins.At("KQ").skins.At("Hair"), "");
}

TEST_F(CommandsTest, KeyDecisionsAreRecordedOncePerEpisodeAndCheckedInAnyEpisode) {
    // Only trusted and lied may be recorded for e1. The old choice belongs to e2, which shows that
    // @checkDecision looks beyond the episode being played, while lied is listed but never made
    // and so reads false.
    catalogue.config.episodes.At("e1").keyDecisions = {"trusted", "lied"};
    Start();
    Live().keyDecisions.Set("e1", {});
    Live().keyDecisions.Set("e2", {});
    Live().keyDecisions.At("e2").decisions = {"old_choice"};
    LogCapture log;
    Play(R"(@keyDecision decisionId:trusted
@keyDecision decisionId:trusted
@keyDecision decisionId:elsewhere
@checkDecision decisionId:old_choice
Old: {IsDecisionOpen}.
@checkDecision decisionId:lied
Lied: {IsDecisionOpen}.
)");
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Old: true."}));
    Tap();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Lied: false."}));
    EXPECT_EQ(server.Profile()->keyDecisions.At("e1").decisions, (std::vector<std::string>{"trusted"}));
    const std::string text = log.Text();
    const std::string warning = "Episode does not contain this decision or the decision has already been made";
    // The first and last places of the warning differ only if it occurs at least twice. With no
    // warning both searches give npos, and the check fails as it should.
    EXPECT_NE(text.find(warning), text.rfind(warning)) << "a repeated and an unlisted decision each warn";
}

TEST_F(CommandsTest, AKeyDecisionWithoutAnEpisodeRecordDoesNothing) {
    Start();
    // Without a record for the episode the command stays silent: it neither warns nor creates the
    // record, and the story goes on to the next line.
    Live().keyDecisions = {};
    LogCapture log;
    Play("@keyDecision decisionId:trusted\nDone.");
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Done."}));
    EXPECT_THAT(log.Text(), ::testing::Not(HasSubstr("Episode does not contain")));
    EXPECT_FALSE(server.Profile()->keyDecisions.Contains("e1"));
}

TEST_F(CommandsTest, EpisodeProgressIsStoredAndTheNextEpisodeOpensAtTheLastScript) {
    struct Case {
        std::string episode;
        std::vector<std::string> scripts;
        std::string playing;
        bool progressEntry;
        float stored;
        std::vector<std::string> available;
    };
    // Progress is the script's place in the list divided by its length: a2, second of four, gives
    // 0.5, and a script not in the list gives 0. The last script also opens the next episode, e2
    // after e1, while finishing e3 adds nothing. In the final case there is no progress entry, so
    // none is stored, yet e2 still opens.
    const std::vector<Case> cases = {
        {"e1", {"a1", "a2", "a3", "a4"}, "a4", true, 1.0F, {"e1", "e2"}},
        {"e1", {"a1", "a2", "a3", "a4"}, "a2", true, 0.5F, {"e1"}},
        {"e1", {"a1", "a2"}, "stray", true, 0.0F, {"e1"}},
        {"e3", {"c1", "c2"}, "c2", true, 1.0F, {"e1"}},
        {"e1", {"a1", "a2"}, "a2", false, -1.0F, {"e1", "e2"}},
    };
    for (const auto& c : cases) {
        catalogue.config.episodes.At(c.episode).scriptNames = c.scripts;
        if (!started) {
            Start();
        }
        // The server hands out its configuration as const, so the cast is what lets a case change
        // the script names once the story is running.
        const_cast<protomodel::config::MetaConfig&>(*server.Config()).episodes.At(c.episode).scriptNames = c.scripts;
        Live().availableEpisodes.At("School").episodes = {"e1"};
        Live().episodesProgress = {};
        if (c.progressEntry) {
            // A starting value that no case expects, so that even a result of 0 proves the command
            // wrote it.
            Live().episodesProgress.Set(c.episode, 0.25F);
        }
        session.episode = c.episode;
        // Emptied beforehand, so the check after playing shows that the session took over the name
        // of the new script.
        session.script = "";
        Play("@markEpisodeProgress\nMarked.", c.playing);
        Seen();
        EXPECT_EQ(session.script, c.playing);
        if (c.progressEntry) {
            EXPECT_FLOAT_EQ(server.Profile()->episodesProgress.At(c.episode), c.stored) << c.playing;
        } else {
            EXPECT_FALSE(server.Profile()->episodesProgress.Contains(c.episode));
        }
        EXPECT_EQ(server.Profile()->availableEpisodes.At("School").episodes, c.available) << c.playing;
    }
}

TEST_F(CommandsTest, MarkingTheLastScriptTwiceAsksToOpenTheNextEpisodeTwice) {
    Start();
    LogCapture log;
    Play("@MarkEpisodeProgress\n@MarkEpisodeProgress\nDone.", "e1_Script2");
    const std::string text = log.Text();
    // The request names the episode just finished, not the one to be opened. The two places found
    // must differ, which means that marking again is not filtered out on the way to the server.
    const std::string asked = "[LocalServer::AddAvailableEpisode] School e1";
    ASSERT_NE(text.find(asked), std::string::npos);
    EXPECT_NE(text.find(asked), text.rfind(asked));
}

TEST_F(CommandsTest, TheStoryIsMarkedCompletedOnlyWhenItHasAnEntry) {
    Start();
    // The first script runs with no entry and must not create one. The second finds an entry set
    // to false and turns it to true.
    Live().storyCompletionStatus = {};
    Play("@MarkCompletedStory\nOne.");
    EXPECT_FALSE(server.Profile()->storyCompletionStatus.Contains("School"));
    Live().storyCompletionStatus.Set("School", false);
    Play("@markCompletedStory\nTwo.", "e1_Script2");
    EXPECT_TRUE(server.Profile()->storyCompletionStatus.At("School"));
}

TEST_F(CommandsTest, CharactersWalkToThePlaceOfTheirRole) {
    struct Case {
        std::string id;
        Lines shown;
        Lines hidden;
    };
    // KQ stands on the left at 41 and leaves towards 0; the others stand on the right and leave
    // towards 100. Melanie has an offset of her own, 62 instead of 59. The part after the dot is
    // the look, so Anna and PropLamp, given without one, have no "looks" line. Neither Bea as
    // Silhouette nor the prop is switched on, and the prop is not switched off afterwards either.
    const std::vector<Case> cases = {
        {"KQ.Happy",
         {"KQ object on", "camera to -0.5,0 zoom 1 over 0.3s", "KQ looks Happy over 0.5s", "KQ appears over 0.5s",
          "KQ moves to 41,0 over 0.5s"},
         {"KQ moves to 0,0 over 0.5s", "KQ object off", "KQ leaves"}},
        {"Melanie.Sad",
         {"Melanie object on", "camera to 0.5,0 zoom 1 over 0.3s", "Melanie looks Sad over 0.5s",
          "Melanie appears over 0.5s", "Melanie moves to 62,0 over 0.5s"},
         {"Melanie moves to 100,0 over 0.5s", "Melanie object off", "Melanie leaves"}},
        {"Anna",
         {"Anna object on", "camera to 0.5,0 zoom 1 over 0.3s", "Anna appears over 0.5s",
          "Anna moves to 59,0 over 0.5s"},
         {"Anna moves to 100,0 over 0.5s", "Anna object off", "Anna leaves"}},
        {"Bea.Silhouette",
         {"camera to 0.5,0 zoom 1 over 0.3s", "Bea looks Silhouette over 0.5s", "Bea appears over 0.5s",
          "Bea moves to 59,0 over 0.5s"},
         {"Bea moves to 100,0 over 0.5s", "Bea object off", "Bea leaves"}},
        {"PropLamp",
         {"camera to 0.5,0 zoom 1 over 0.3s", "PropLamp appears over 0.5s", "PropLamp moves to 59,0 over 0.5s"},
         {"PropLamp moves to 100,0 over 0.5s"}},
    };
    // The actors exist off stage, as after an earlier scene. A figure switched off also leaves the engine's stage, so
    // that a save does not bring it back at the edge where it stood.
    Play("@char KQ visible:false\n@char Melanie visible:false\n@char Anna visible:false\n@char Bea visible:false\n"
         "@char PropLamp visible:false\nReady.",
         "setup");
    Seen();
    for (const auto& c : cases) {
        Variables().Set("RelativeOffsetLeft", "41");
        Variables().Set("RelativeOffsetRight", "59");
        Variables().Set("MelanieOffset", "62");
        Play("@showChar Id:" + c.id + "\nOn.\n@hideChar Id:" + c.id + "\nOff.", "stage " + c.id);
        Lines shown = Seen();
        ASSERT_FALSE(shown.empty());
        // The dialogue line coming last shows that the story waits for the moves. It is taken off
        // before sorting, as its place would be lost.
        EXPECT_EQ(shown.back(), "Dialogue: On.");
        shown.pop_back();
        // The camera's move runs beside the character's; only which lines come, not their interleaving, is fixed.
        Lines expectedShown = c.shown;
        std::sort(shown.begin(), shown.end());
        std::sort(expectedShown.begin(), expectedShown.end());
        EXPECT_EQ(shown, expectedShown) << c.id;
        Tap();
        Lines hidden = Seen();
        ASSERT_FALSE(hidden.empty());
        EXPECT_EQ(hidden.back(), "Dialogue: Off.");
        hidden.pop_back();
        // Compared unsorted, because the order matters when leaving: first the walk to the edge,
        // then the object goes off.
        EXPECT_EQ(hidden, c.hidden) << c.id;
    }
}

// The moves of @showChar run as a script of their own; what goes wrong there is the author's line to mend.
TEST_F(CommandsTest, AFaultInTheMovesOfShowCharIsToldAgainstTheAuthorsLine) {
    std::vector<script::ScriptError::Fault> faults;
    base::Listener listener;
    Play("Ready.");
    // Connected only after a first script has played. The listener lives in the test's scope and
    // collects the faults of the second script.
    Engine().Faulted.Connect(listener, [&faults](const script::ScriptError::Fault& fault) { faults.push_back(fault); });
    Variables().Set("RelativeOffsetRight", "far");
    Play("Ready.\n@showChar Id:Villain\nOn.", "School_E1_Part1");
    Tap();
    Settle();
    ASSERT_FALSE(faults.empty());
    for (const auto& fault : faults) {
        EXPECT_EQ(fault.script, "School_E1_Part1") << fault.cause;
        EXPECT_EQ(fault.line, 2) << fault.cause;
    }
}

TEST_F(CommandsTest, AHintShowsOnceOnTheHelpPrinter) {
    protomodel::hint::HintConfig hint;
    hint.hintText = "Hints/Choose";
    catalogue.config.hints.Add("choose", hint);
    terms.texts["Hints/Choose"] = "Some answers cost popcorn.";
    LogCapture log;
    // An unknown id is only logged and the story goes on, so a single tap leads from the first
    // hint straight to the dialogue.
    Play(R"(@showHint id:choose
@showHint id:missing
Then the story.
)");
    EXPECT_EQ(Seen(), (Lines{"HelpWindow: Some answers cost popcorn."}));
    Tap();
    // The order matters: the help window is gone before the dialogue speaks.
    EXPECT_EQ(Seen(), (Lines{"HelpWindow hidden", "Dialogue: Then the story."}));
    EXPECT_EQ(server.Profile()->viewedHints, (std::vector<std::string>{"choose"}));
    EXPECT_THAT(log.Text(), HasSubstr("Hint with this id not found"));

    // The id is now among the viewed hints, so a different script asking for the same hint shows
    // nothing and needs no extra tap.
    Play("@showHint id:choose\nNo hint again.", "e1_Script2");
    EXPECT_EQ(Seen(), (Lines{"Dialogue: No hint again."}));
}

TEST_F(CommandsTest, NotificationsGoOnAtOnceAndThePlayerNameIsSaved) {
    // The name holds braces and markup on purpose: it must reach the profile letter for letter,
    // neither filled in as an expression nor stripped.
    Play(R"(@ShowNotification textKey:Notifications/Brave iconKey:soft_currency
@showNotification textKey:Notifications/Plain
@set G_PlayerName = "{x} <b>Ana"
@SaveProfile
@saveProfile
@getUnopenedDecisions
Done.
)");
    // Both toasts and the dialogue arrive without a tap in between, which shows that a
    // notification does not hold up the story. A toast without an icon key has an empty icon name.
    EXPECT_EQ(Seen(), (Lines{"toast Notifications/Brave icon 'soft_currency' after 0 ms for 4000 ms",
                             "toast Notifications/Plain icon '' after 0 ms for 4000 ms", "Dialogue: Done."}));
    EXPECT_EQ(server.Profile()->playerCharactersNames.At("School"), "{x} <b>Ana");
}

} // namespace
} // namespace story::testing
