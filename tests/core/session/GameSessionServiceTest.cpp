/*
 * Runs GameSessionService against a fake server and a state machine, and checks which story,
 * episode and script it holds and what a restart does with them. The fixture fills a small
 * catalogue and profile, starts the server, and hangs a menu and a story state under the root.
 * Restarts fire triggers on that machine; the two states record how often they were entered, with
 * which request, and which script the session named at that moment. The tests set ids through the
 * session and then read its answers or those records.
 */
#include "core/session/GameSessionService.h"

#include "base/TestSupport.h"
#include "core/states/BaseState.h"
#include "core/states/RootStoryStateRequest.h"
#include "core/states/StateMachineBase.h"
#include "rules/FakeServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace core {
namespace {

using ::testing::HasSubstr;

/// Remembers what it was entered with and what the session said at that moment; its entry can be made to fail.
class WatchingState final : public BaseState {
public:
    explicit WatchingState(const IGameSessionService& session) : _session(session) {}

    int entries = 0;
    bool entered = false;
    StateRequestPtr request;
    // Copied during entry, so it shows whether the session had set the script before the story was
    // entered.
    std::string scriptAtEntry;
    bool failEntry = false;

protected:
    base::Task<> OnEntry(StateRequestPtr entryRequest) override {
        // Counted before the throw, so an entry that fails is still seen as one entry.
        ++entries;
        // Kept after the transition so that tests can look into the request; it is null when the
        // state was entered without one.
        request = std::move(entryRequest);
        scriptAtEntry = _session.ActiveStoryScript();
        if (failEntry) {
            throw std::runtime_error("the story screen is missing");
        }
        co_return;
    }

private:
    const IGameSessionService& _session;
};

class Group final : public StateMachineBase {
public:
    Group(std::shared_ptr<GameStateMachine> machine, const IGameSessionService& session)
        : StateMachineBase(std::move(machine)), menu(session), story(session) {
        ConfigureStateWithTrigger(StateID::RootMenu, menu, StateTrigger::ToRootMenu);
        ConfigureStateWithTrigger(StateID::RootStory, story, StateTrigger::ToRootStory);
    }
    StateID ParentState() const override { return StateID::Root; }

    WatchingState menu;
    WatchingState story;
};

protomodel::story::StoryConfig Story(std::string id, std::string scriptId, std::vector<std::string> episodes) {
    protomodel::story::StoryConfig story;
    story.storyId = std::move(id);
    story.scriptId = std::move(scriptId);
    story.episodes = std::move(episodes);
    return story;
}

protomodel::episode::EpisodeConfig Episode(std::string id, int number, std::vector<std::string> scripts) {
    protomodel::episode::EpisodeConfig episode;
    episode.episodeId = std::move(id);
    episode.episodeNumber = number;
    episode.scriptNames = std::move(scripts);
    return episode;
}

// School's data holds the edge cases: shared is in both School_1 and School_3, School_4 has number
// 0, and the stored progress is empty. Movie has progress but no completion entry.
class GameSessionServiceTest : public base::testing::ClockTest {
protected:
    GameSessionServiceTest() {
        auto& config = server->nextConfig;
        config.stories.Add("School", Story("School", "school_1a", {"School_1", "School_2", "School_3", "School_4"}));
        config.stories.Add("Movie", Story("Movie", "movie_1a", {"Movie_1"}));
        config.episodes.Add("School_1", Episode("School_1", 1, {"school_1a", "school_1b", "shared", "school_1d"}));
        config.episodes.Add("School_2", Episode("School_2", 2, {"school_2a"}));
        config.episodes.Add("School_3", Episode("School_3", 3, {"school_3a", "shared"}));
        config.episodes.Add("School_4", Episode("School_4", 0, {"school_4a"}));
        config.episodes.Add("Movie_1", Episode("Movie_1", 1, {"movie_1a"}));
        auto& profile = server->nextProfile;
        profile.storiesProgress.Add("School", "");
        profile.storiesProgress.Add("Movie", "movie_1a");
        profile.storyCompletionStatus.Add("School", false);
        server->Initialize().Result();
        BaseState& root = rootState;
        root.MakeDefaultConfig(*machine, StateID::Root)
            .Permit(StateTrigger::ToRootMenu, StateID::RootMenu)
            .Permit(StateTrigger::ToRootStory, StateID::RootStory);
    }

    // The order of these members matters: the session takes the server and the machine, and the
    // group takes the machine and the session, so each is built after what it uses and destroyed
    // before it. The group is also complete before the constructor body sets up the root.
    std::shared_ptr<rules::testing::FakeServer> server = std::make_shared<rules::testing::FakeServer>();
    std::shared_ptr<GameStateMachine> machine = std::make_shared<GameStateMachine>();
    GameSessionService session{server, machine};
    BaseState rootState;
    Group group{machine, session};
};

TEST_F(GameSessionServiceTest, SettingTheActiveStoryFindsWhereItWouldResume) {
    struct Case {
        std::string stored;
        std::string expectedScript;
        std::string expectedEpisode;
    };
    const std::vector<Case> cases = {
        {"", "school_1a", "School_1"},          // nothing stored: the story's first script
        {"school_2a", "school_2a", "School_2"}, // the stored progress
        {"shared", "shared", "School_3"},       // listed twice: the later episode in catalogue order
        {"gone", "gone", "School_3"},           // listed nowhere: the episode stays as it was
    };
    // The cases share one session and their order counts: gone keeps School_3 only because the
    // case before it left that episode active.
    for (const auto& c : cases) {
        server->profile->storiesProgress.Set("School", c.stored);
        session.SetActiveStory("School");
        EXPECT_EQ(session.ActiveStoryId(), "School") << c.stored;
        EXPECT_EQ(session.ActiveStoryScript(), c.expectedScript) << c.stored;
        EXPECT_EQ(session.ActiveEpisodeId(), c.expectedEpisode) << c.stored;
    }

    session.SetActiveStory("NotInTheCatalogue");
    EXPECT_EQ(session.ActiveStoryId(), "School");
    EXPECT_EQ(session.ActiveStoryScript(), "gone");
}

TEST_F(GameSessionServiceTest, EpisodeProgressIsThePositionOfTheActiveScript) {
    session.SetActiveEpisodeId(std::string("School_1"));
    // Progress is the one-based place of the script divided by the episode's script count:
    // school_1b is second of four, 0.5. A script from another episode gives 0.
    const std::vector<std::pair<std::string, float>> cases = {
        {"school_1b", 0.5f}, {"school_1d", 1.0f}, {"school_1a", 0.25f}, {"school_2a", 0.0f}};
    for (const auto& [script, expected] : cases) {
        session.SetActiveStoryScript(script);
        EXPECT_FLOAT_EQ(session.CalculateEpisodeProgress(), expected) << script;
    }
}

TEST_F(GameSessionServiceTest, StoryProgressCountsTheEpisodesBeforeTheActiveOne) {
    struct Case {
        std::string episode;
        bool completed;
        float expected;
    };
    // Unless completed, the share is the episode number less one over the count of episodes: (3 -
    // 1) / 4 = 0.5 for School_3. School_4 is fourth in the list but has number 0, and is reported
    // as 0, not as -0.25. A completed story gives 1 even with School_3 active.
    const std::vector<Case> cases = {
        {"School_3", false, 0.5f}, {"School_1", false, 0.0f}, {"School_3", true, 1.0f}, {"School_4", false, 0.0f}};
    for (const auto& c : cases) {
        session.SetActiveEpisodeId(c.episode);
        server->profile->storyCompletionStatus.Set("School", c.completed);
        EXPECT_FLOAT_EQ(session.CalculateStoryProgress("School"), c.expected) << c.episode;
    }
    session.SetActiveEpisodeId(std::string("Movie_1"));
    EXPECT_THROW(session.CalculateStoryProgress("Movie"), std::exception) << "no completion entry for the story";
}

TEST_F(GameSessionServiceTest, RestartingTheEpisodeReentersTheStoryFromTheEpisodesFirstScript) {
    session.SetActiveStoryId("School");
    session.SetActiveEpisodeId(std::string("School_3"));
    // This is the episode's second script, so the entry below proves that the restart went back to
    // the first.
    session.SetActiveStoryScript("shared");

    session.RestartActiveEpisode();
    ASSERT_EQ(group.story.entries, 1);
    EXPECT_EQ(group.story.scriptAtEntry, "school_3a");
    const auto* request = dynamic_cast<const RootStoryStateRequest*>(group.story.request.get());
    ASSERT_NE(request, nullptr);
    // Addresses are compared: the request refers to the catalogue's own entries, not to copies, so
    // the catalogue has to outlive it.
    EXPECT_EQ(&request->activeStory, server->config->stories.TryGet("School"));
    EXPECT_EQ(request->selectedEpisode, server->config->episodes.TryGet("School_3"));

    session.RestartActiveEpisode();
    EXPECT_EQ(group.story.entries, 2) << "firing the story's trigger from the story enters it anew";
}

TEST_F(GameSessionServiceTest, RestartingTheStoryPlaysItsFirstEpisode) {
    session.SetActiveStory("Movie");
    // No script in the catalogue has this name; the restart has to replace it with movie_1a before
    // the state is entered.
    session.SetActiveStoryScript("elsewhere");
    session.RestartActiveStory();
    EXPECT_EQ(session.ActiveEpisodeId(), "Movie_1");
    EXPECT_EQ(group.story.scriptAtEntry, "movie_1a");
    const auto* request = dynamic_cast<const RootStoryStateRequest*>(group.story.request.get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->selectedEpisode, server->config->episodes.TryGet("Movie_1"));
}

TEST_F(GameSessionServiceTest, ARestartWithIdsOutsideTheCatalogueIsLoggedAndReturnsToTheMenuWithoutARequest) {
    struct Case {
        std::string story;
        std::string episode;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"Lost", "School_1", "[GameSessionServiceRestartActiveEpisode] failed to find story config by id Lost"},
        {"School", "Lost_1", "[GameSessionServiceRestartActiveEpisode] failed to find episode config by id Lost_1"},
    };
    for (const auto& c : cases) {
        base::testing::LogCapture log;
        // These setters take ids as they are, unlike SetActiveStory, which ignores an unknown
        // story.
        session.SetActiveStoryId(c.story);
        session.SetActiveEpisodeId(c.episode);
        const int menuEntries = group.menu.entries;
        session.RestartActiveEpisode();
        EXPECT_THAT(log.Text(), HasSubstr(c.message));
        EXPECT_EQ(group.menu.entries, menuEntries + 1);
        EXPECT_EQ(group.menu.request, nullptr);
    }
    EXPECT_EQ(group.story.entries, 0);
}

TEST_F(GameSessionServiceTest, AFailedTransitionOfARestartIsLogged) {
    group.story.failEntry = true;
    // With no stored progress this picks School_1 and school_1a, so the restart finds both configs
    // and reaches the failing entry.
    session.SetActiveStory("School");
    base::testing::LogCapture log;
    // The call returns normally: the exception from the entry ends up in the log with its text,
    // not at the caller.
    session.RestartActiveEpisode();
    EXPECT_EQ(group.story.entries, 1);
    EXPECT_THAT(log.Text(), HasSubstr("[GameSessionServiceRestartActiveEpisode] the state change failed: the story "
                                      "screen is missing"));
}

} // namespace
} // namespace core
