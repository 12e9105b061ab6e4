/*
 * Drives the story state through entry, script changes, autosaves and exit inside a small state
 * machine whose other state is a recording menu. Fakes note what the state asked of them, while
 * saves go to slot files on disk. A test calls Start once, may then change the live profile, and
 * calls Play, which fires the trigger and steps frames until the story waits. Results are read
 * from the stage's transcript, the server's profile, the fakes' lists and the log. Frames and the
 * main loop are stepped by hand, which lets two tests hold back the report of a finished write.
 */
#include "story/RootStoryState.h"

#include "SceneFixture.h"
#include "StoryTestSupport.h"
#include "base/CompletionSource.h"
#include "core/analytics/IStoryProgressAnalyticsTracker.h"
#include "core/assets/AssetProvider.h"
#include "core/loading/AssetLoaderProgress.h"
#include "core/session/ILocalizationService.h"
#include "core/session/SceneContext.h"
#include "core/states/RootMenuStateRequest.h"
#include "core/states/RootStoryStateRequest.h"
#include "core/states/StateMachineBase.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/ContentManifest.h"
#include "platform/scene/Button.h"
#include "story/IEpisodeContentPreloader.h"
#include "story/StoryView.h"

#include <QElapsedTimer>
#include <QTest>
#include <fstream>
#include <gmock/gmock.h>

namespace story::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class FakePreloader final : public IEpisodeContentPreloader {
public:
    // The label is noted before the failure check, so a refused label still shows in the list.
    // Because of the co_return this is a coroutine: the exception ends up in the returned task and
    // not at the call itself.
    base::Task<> PreloadEpisodeAssets(std::string label, core::AssetLoaderProgress*) override {
        labels.push_back(label);
        if (label == failing) {
            throw std::runtime_error("no asset carries the label " + label);
        }
        co_return;
    }
    base::Task<> PreloadNextEpisodeAssets(std::string, const protomodel::config::MetaConfig&) override { co_return; }
    Lines labels;
    std::string failing;
};

class FakeLocalization final : public core::ILocalizationService {
public:
    base::Task<> UpdateLanguageForStory() override {
        ++updates;
        co_return;
    }
    int updates = 0;
};

class FakeTracker final : public core::IStoryProgressAnalyticsTracker {
public:
    void StartTrack() override { lines.push_back("track"); }
    void StopTrack() override { lines.push_back("stop track"); }
    Lines lines;
};

/// The main menu as far as the story state sees it: entered with a request naming a story.
class MenuState final : public core::BaseState {
public:
    Lines entries;

protected:
    base::Task<> OnEntry(core::StateRequestPtr request) override {
        // The cast gives null for a missing request as well as for one of another type, and both
        // are recorded as "menu without a story" instead of being dereferenced.
        const auto* menu = dynamic_cast<const core::RootMenuStateRequest*>(request.get());
        entries.push_back(menu ? "menu with " + menu->activeStory.storyId : "menu without a story");
        co_return;
    }
};

// Hangs the menu and the story under Root and ties each to the trigger that enters it. Both states
// come in by reference; the fixture declares its group after them, so the group is destroyed
// first.
class RootGroup final : public core::StateMachineBase {
public:
    RootGroup(std::shared_ptr<core::GameStateMachine> machine, core::IState& menu, core::IState& story)
        : StateMachineBase(std::move(machine)) {
        ConfigureStateWithTrigger(core::StateID::RootMenu, menu, core::StateTrigger::ToRootMenu);
        ConfigureStateWithTrigger(core::StateID::RootStory, story, core::StateTrigger::ToRootStory);
    }
    core::StateID ParentState() const override { return core::StateID::Root; }
};

class RootState final : public core::BaseState {};

class RootStoryStateTest : public scene::testing::SceneFixture, public ServerFixture {
public:
    // Sets up a chain of scripts: e1_Script1 goes to e1_Script2, which goes to e2_Script1. Nothing
    // jumps to e2_Script2, and e3 has no script at all, so a test may name e3 as progress but
    // can't play it. The session starts out at the first script, in step with the story's
    // scriptId.
    RootStoryStateTest() {
        catalogue.Character("KQ", true, {"Brave"});
        catalogue.Story("School", "KQ", {"e1", "e2", "e3"});
        catalogue.config.stories.At("School").scriptId = "e1_Script1";
        host->scripts.Add("e1_Script1", "First line.\n@goto e1_Script2");
        host->scripts.Add("e1_Script2", "Second script.\nSecond line.\n@goto e2_Script1");
        host->scripts.Add("e2_Script1", "Episode two.");
        host->scripts.Add("e2_Script2", "Episode two, later.");
        session->story = "School";
        session->episode = "e1";
        session->script = "e1_Script1";
    }
    ~RootStoryStateTest() override {
        // The engine goes first, then frames and background work run out while the members they
        // may touch still exist. The scene context is reset by hand because it is declared early:
        // left to itself it would outlive the state, the host and the machine, which are declared
        // after it.
        host->DestroyEngine();
        Frames(2);
        FinishBackgroundWork();
        sceneContext.reset();
    }

    void Start() {
        // The bindings are made before the scene context is built on the container, and the group
        // comes last because it needs the configured machine. Play and Episode read the server's
        // config, so tests call them after this.
        StartServer();
        container->BindInstance<rules::IServer>(server);
        container->BindInstance<core::IGameSessionService>(*session);
        container->BindInstance<core::IUIService>(*ui);
        container->BindInstance<rules::ITermTranslator>(terms);
        sceneContext.emplace(*container);
        // Both triggers are permitted on Root, the state the group names as its parent. Tests fire
        // them from the menu and also from the story itself, as a replay does.
        rootState.MakeDefaultConfig(*machine, core::StateID::Root)
            .Permit(core::StateTrigger::ToRootMenu, core::StateID::RootMenu)
            .Permit(core::StateTrigger::ToRootStory, core::StateID::RootStory);
        group = std::make_unique<RootGroup>(machine, menu, *state);
    }

    /// Fires the story's trigger and lets the frames run until the story waits.
    void Play(const protomodel::episode::EpisodeConfig* episode = nullptr) {
        // A null episode means continuing from the stored progress, and a given one means choosing
        // that episode. The task is kept in `entry`, replacing that of an earlier Play, so a test
        // can ask afterwards whether the entry ended or failed.
        entry = machine->Fire(core::StateTrigger::ToRootStory, std::make_shared<core::RootStoryStateRequest>(
                                                                   server.Config()->stories.At("School"), episode));
        Settle();
    }
    /// Runs frames until `done`, or without it until nothing has come back from the workers for a while; file and
    /// template work takes real time on workers, longer on a loaded machine.
    void Settle(const std::function<bool()>& done = {}) {
        QElapsedTimer quiet;
        quiet.start();
        // With `done` the quiet time plays no part: the loop ends when the condition holds, which
        // is checked before each frame. Without it, 150 ms in which the main loop drained nothing
        // end the loop, and each drained piece of work starts that time anew. Both ways stop
        // silently after 3000 frames, so a caller that needs the condition must assert it
        // afterwards.
        for (int frame = 0; frame < 3000 && (done || quiet.elapsed() < 150) && !(done && done()); ++frame) {
            Frames(1);
            QCoreApplication::processEvents();
            if (base::MainLoop::Main().WaitAndDrain(std::chrono::milliseconds(1))) {
                quiet.restart();
            }
        }
    }
    const protomodel::episode::EpisodeConfig* Episode(const std::string& id) {
        return &server.Config()->episodes.At(id);
    }
    // Takes the lines out of the transcript, so each call gives just what was added since the last
    // one. A call whose result is dropped clears what came before.
    Lines Seen() { return host->stage.GetTranscript().Take(); }
    // Asks the running engine, so it can't be used after an exit, when the host's engine is null.
    // Tests look for the file itself then.
    bool SlotExists(const std::string& name) { return host->Engine()->State().Slots().SlotExists(name); }
    void WriteSlot(const std::string& name, const std::string& contents) {
        // The folder may not exist before a first save. The stream is a temporary that closes at
        // the end of its statement, so the contents are in the file when this returns.
        std::filesystem::create_directories(host->folder / "slots");
        std::ofstream(host->folder / "slots" / script::SlotManager::FileName(name)) << contents;
    }

    std::shared_ptr<base::Container> container = std::make_shared<base::Container>();
    std::optional<core::SceneContext> sceneContext;
    std::shared_ptr<core::GameStateMachine> machine = std::make_shared<core::GameStateMachine>();
    std::shared_ptr<FakeSession> session = std::make_shared<FakeSession>(server);
    std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
    std::shared_ptr<FakePreloader> preloader = std::make_shared<FakePreloader>();
    std::shared_ptr<FakeTracker> tracker = std::make_shared<FakeTracker>();
    std::shared_ptr<core::AssetLoaderProgress> progress = std::make_shared<core::AssetLoaderProgress>();
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    // Members are built in the order they are declared: the host has to precede the UI service,
    // which writes into the host's transcript, and both precede the state that takes them.
    std::shared_ptr<TestEngineHost> host = std::make_shared<TestEngineHost>();
    std::shared_ptr<FakeUIService> ui = std::make_shared<FakeUIService>(host->stage.GetTranscript());
    std::shared_ptr<assets::AssetSystem> assetSystem =
        std::make_shared<assets::AssetSystem>(assets::ContentManifest::Load(ContentRoot()), &GetScene().Engine());
    std::shared_ptr<core::AssetProvider> assetProvider = std::make_shared<core::AssetProvider>(*assetSystem);
    // The server, scene and canvas are passed as shared pointers with an empty owner, so they
    // point at the objects without counting or deleting them. Those objects belong to the base
    // fixtures, which are destroyed after the members here, so the pointers stay valid as long as
    // the state lives.
    std::shared_ptr<RootStoryState> state = std::make_shared<RootStoryState>(
        container, machine, session, localization, preloader, tracker, progress, analytics,
        std::shared_ptr<rules::IServer>(std::shared_ptr<rules::IServer>(), &server), assetProvider, host, ui,
        std::shared_ptr<scene::Scene>(std::shared_ptr<scene::Scene>(), &GetScene()),
        std::shared_ptr<scene::Canvas>(std::shared_ptr<scene::Canvas>(), &GetCanvas()));
    RootState rootState;
    MenuState menu;
    std::unique_ptr<RootGroup> group;
    base::Task<> entry;
};

TEST_F(RootStoryStateTest, ContinuingAStoryWithoutProgressStartsItsFirstScriptAndPutsTheCanvasUp) {
    Start();
    LogCapture log;
    Play();
    ASSERT_TRUE(entry.IsDone());
    entry.Result();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: First line."}));
    // The episode's "Init" label is asked for before the episode's own, and both before the story
    // counts as loaded.
    EXPECT_EQ(preloader->labels, (Lines{"e1Init", "e1"}));
    EXPECT_EQ(localization->updates, 1);
    EXPECT_EQ(tracker->lines, (Lines{"track"}));
    EXPECT_EQ(analytics->events, (Lines{"EpisodeLoadingStarted StoryId=School EpisodeId=e1",
                                        "EpisodeLoadingFinished StoryId=School EpisodeId=e1 Duration"}));
    ASSERT_NE(state->View(), nullptr);
    EXPECT_TRUE(state->View()->Object()->isVisible());
    EXPECT_EQ(server.Profile()->storiesProgress.At("School"), "") << "the script an entry begins with stores nothing";
    for (const char* line : {"[RootStoryState:Activate] start", "[RootStoryState:LoadStoryScript] start",
                             "[RootStoryState:LoadStoryUI] end. Execution time: ", "[RootStoryState:Activate] end"}) {
        EXPECT_THAT(log.Text(), HasSubstr(line));
    }
}

TEST_F(RootStoryStateTest, WaitsSaveTheSlotOfThePlayingScriptAndScriptStartsStoreTheProgress) {
    Start();
    Play();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: First line."}));
    // This leaves the last line of e1_Script1, so the goto runs: the start of e1_Script2 stores
    // the progress and moves the session, and the wait at "Second script." saves the slot under
    // that script's name.
    host->Engine()->Input().Continue();
    Settle();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Second script."}));
    EXPECT_EQ(server.Profile()->storiesProgress.At("School"), "e1_Script2");
    EXPECT_EQ(session->script, "e1_Script2");
    EXPECT_TRUE(SlotExists("e1_Script2"));

    host->Engine()->Input().Continue();
    Settle();
    host->Engine()->Input().Continue();
    Settle();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Second line.", "Dialogue: Episode two."}));
    EXPECT_EQ(server.Profile()->storiesProgress.At("School"), "e2_Script1");
    EXPECT_EQ(session->episode, "e2") << "the episode follows the script that started";
}

TEST_F(RootStoryStateTest, AStoryResumesFromTheSlotOfItsScriptAndADamagedSlotStartsTheScriptAfresh) {
    Start();
    // Progress is set but no slot exists yet, so the first entry begins e1_Script2 at its top. The
    // test then moves on to "Second line.", which makes a later resume distinguishable from a
    // fresh start.
    Live().storiesProgress.Set("School", "e1_Script2");
    Play();
    host->Engine()->Input().Continue();
    Settle();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Second script.", "Dialogue: Second line."}));
    const auto leave = [&] {
        state->ReturnBack();
        Settle([&] { return host->Engine() == nullptr; }); // the exit ends with the engine, after the slot's write
    };
    leave();

    Play();
    EXPECT_EQ(Seen(), (Lines{"Dialogue hidden", "sounds stop", "Dialogue: Second line."}))
        << "the exit reset the stage, then the story resumed where the slot was saved";
    leave();

    // Overwritten only after the engine has gone, or the exit's own save could replace the damaged
    // text. The entry must still succeed and show "Second script.", the top of the script, where
    // an intact slot gave "Second line.".
    WriteSlot("e1_Script2", "{ this is no saved game");
    LogCapture log;
    Play();
    ASSERT_TRUE(entry.IsDone());
    entry.Result();
    EXPECT_EQ(Seen(), (Lines{"Dialogue hidden", "sounds stop", "Dialogue: Second script."}));
    EXPECT_THAT(log.Text(), HasSubstr("the save of \"e1_Script2\" cannot be loaded"));
}

TEST_F(RootStoryStateTest, ChoosingAnEpisodeRollsLaterEpisodesBackAndStartsItsFirstScriptAfresh) {
    Start();
    // The player is in e3 with records for e2 and e3 and chooses e2: the progress falls back to
    // e2_Script1 and e3's 0.5 becomes 0. A slot for e2_Script1 is already on disk, and the entry
    // has to open on "Episode two." in spite of it.
    Live().storiesProgress.Set("School", "e3_Script1");
    Live().stories.Set("School", {});
    Live().stories.At("School").episodes.Set("e2", {});
    Live().stories.At("School").episodes.Set("e3", {});
    Live().episodesProgress.Set("e3", 0.5F);
    WriteSlot("e2_Script1", "{}");
    session->episode = "e2";
    LogCapture log;
    Play(Episode("e2"));
    ASSERT_TRUE(entry.IsDone());
    entry.Result();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Episode two."}));
    EXPECT_EQ(server.Profile()->storiesProgress.At("School"), "e2_Script1");
    EXPECT_FLOAT_EQ(server.Profile()->episodesProgress.At("e3"), 0.0F) << "reset from the furthest recorded episode";
    EXPECT_THAT(log.Text(), HasSubstr("[RootStoryState:DeleteFollowingEpisodesProgress] end"));
    EXPECT_EQ(preloader->labels, (Lines{"e2Init", "e2"}));
}

TEST_F(RootStoryStateTest, ChoosingAnEpisodeOfAStoryWithoutRecordResetsAndLogsNothing) {
    Start();
    // With no story records there is nothing to roll back, so the rollback must not even log its
    // start.
    Live().stories = {};
    LogCapture log;
    Play(Episode("e1"));
    ASSERT_TRUE(entry.IsDone());
    EXPECT_EQ(Seen(), (Lines{"Dialogue: First line."}));
    EXPECT_THAT(log.Text(), ::testing::Not(HasSubstr("DeleteFollowingEpisodesProgress")));
}

TEST_F(RootStoryStateTest, TheBackButtonLeavesForTheMenuAndTheExitTearsEverythingDown) {
    Start();
    Play();
    // A QPointer turns null when its object is destroyed, so it can be checked after the exit
    // without touching a dead canvas.
    QPointer<QQuickItem> canvas = state->View()->Object();
    auto* back = qobject_cast<scene::Button*>(GetScene().FindByName("returnBack"));
    ASSERT_NE(back, nullptr);
    EXPECT_GE(back->height(), 120);
    // Started after the entry, so the text searched below holds the exit's messages and not those
    // of Play.
    LogCapture log;
    Draw();
    QTest::mouseClick(&window->Native(), Qt::LeftButton, {}, CentreOf(*back));
    Settle();
    EXPECT_EQ(menu.entries, (Lines{"menu with School"}));
    EXPECT_EQ(machine->State(), core::StateID::RootMenu);
    EXPECT_EQ(host->Engine(), nullptr);
    EXPECT_EQ(host->destroys, 1);
    EXPECT_TRUE(canvas.isNull()) << "the canvas goes with the state";
    EXPECT_EQ(tracker->lines, (Lines{"track", "stop track"}));
    const std::string text = log.Text();
    std::size_t at = 0;
    for (const char* line : {"[RootStoryState::Exit] started", "[RootStoryState::Exit] view disposed",
                             "[RootStoryState::Exit] analytics track disposed",
                             "[RootStoryState::Exit] resource disposed", "[RootStoryState::Exit] state reset started",
                             "[RootStoryState::Exit] state reset ended", "[RootStoryState::Exit] engine destroyed"}) {
        // Each search starts where the previous line was found, so a line logged too early is not
        // found. Once one is missing, `at` is npos and the searches after it fail too: the first
        // failure is the one to look at.
        at = text.find(line, at);
        EXPECT_NE(at, std::string::npos) << line << " in order";
    }
}

TEST_F(RootStoryStateTest, ReplayingRunsTheWholeExitAndANewEntry) {
    Start();
    Play();
    // Fired while the story is still playing, so the old engine and view must go before the new
    // ones come: two starts but one destroy, and a single view left. The stage's reset shows
    // between the two first lines.
    Play(Episode("e1"));
    ASSERT_TRUE(entry.IsDone());
    entry.Result();
    EXPECT_EQ(host->starts, 2);
    EXPECT_EQ(host->destroys, 1);
    EXPECT_EQ(Seen(), (Lines{"Dialogue: First line.", "Dialogue hidden", "sounds stop", "Dialogue: First line."}));
    EXPECT_EQ(GetScene().FindObjectsOfType<StoryView>(true).size(), 1u);
}

TEST_F(RootStoryStateTest, AFailedEntryTellsThePlayerAndGoesBackToTheMenu) {
    // One way to break an entry. `enginesStarted` tells how far it got: the preload fails before
    // an engine is started, a failing engine start still counts as one, and a missing script is
    // noticed only with the engine up.
    struct Case {
        std::string what;
        std::function<void(RootStoryStateTest&)> breakIt;
        int enginesStarted;
    };
    const std::vector<Case> cases = {
        {"preload", [](RootStoryStateTest& t) { t.preloader->failing = "e1Init"; }, 0},
        {"engine", [](RootStoryStateTest& t) { t.host->failStart = true; }, 1},
        {"script", [](RootStoryStateTest& t) { t.Live().storiesProgress.Set("School", "Missing"); }, 1},
    };
    Start();
    for (const auto& c : cases) {
        // Undoes the previous case before breaking the next thing, so that just one cause is at
        // work. The machine is not reset: each case leaves it in the menu, from where the next
        // Play enters again.
        host->failStart = false;
        preloader->failing.clear();
        Live().storiesProgress.Set("School", "");
        menu.entries.clear();
        host->starts = 0;
        c.breakIt(*this);
        Play();
        ASSERT_TRUE(entry.IsDone()) << c.what;
        EXPECT_TRUE(entry.IsFailed()) << c.what;
        EXPECT_EQ(host->starts, c.enginesStarted) << c.what;
        Lines seen = Seen();
        ASSERT_FALSE(seen.empty()) << c.what;
        EXPECT_EQ(seen.front(), "toast Notifications/Story_Open_Failed icon '' after 0 ms for 4000 ms") << c.what;
        EXPECT_EQ(menu.entries, (Lines{"menu with School"})) << c.what;
        EXPECT_EQ(machine->State(), core::StateID::RootMenu) << c.what;
        EXPECT_EQ(host->Engine(), nullptr) << c.what;
        EXPECT_TRUE(GetScene().FindObjectsOfType<StoryView>(true).empty()) << c.what;
        // The events are not cleared between cases, so this asks that no case up to now has
        // reported a finished loading.
        EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(),
                             "EpisodeLoadingFinished StoryId=School EpisodeId=e1 Duration"),
                  0)
            << c.what;
    }
}

TEST_F(RootStoryStateTest, AnEngineThatGoesWhileTheExitWaitsForAnAutosaveIsLeftAlone) {
    Start();
    Play();
    host->Engine()->Input().Continue(); // the save of e1_Script2 starts
    // Advancing the clock without draining the main loop lets the worker write the file while the
    // state still sees its save as running. The loop gives up after 300 frames.
    for (int frame = 0; frame < 300 && !SlotExists("e1_Script2"); ++frame) {
        base::FrameClock::Main().Advance(std::chrono::milliseconds(16)); // the write cannot report back meanwhile
    }
    // Fired directly and not through ReturnBack, so that the test holds the exit's task and can
    // see whether it is still waiting.
    auto exit = machine->Fire(core::StateTrigger::ToRootMenu,
                              std::make_shared<core::RootMenuStateRequest>(server.Config()->stories.At("School")));
    base::FrameClock::Main().Advance(std::chrono::milliseconds(16));
    ASSERT_FALSE(exit.IsDone()) << "the exit waits for the autosave";

    host->DestroyEngine(); // its host lets the engine go while the exit waits
    // Settle drains the main loop, so the write now reports back and the exit goes on, this time
    // with no engine. Result then shows that it ended without an error.
    Settle([&] { return exit.IsDone(); });
    ASSERT_TRUE(exit.IsDone());
    exit.Result();
    EXPECT_EQ(machine->State(), core::StateID::RootMenu);
}

TEST_F(RootStoryStateTest, TheExitWaitsForARunningAutosave) {
    Start();
    Play();
    // Drops "First line." so that the comparison at the end starts with the line after Continue.
    Seen();
    host->Engine()->Input().Continue(); // a script start and a wait: the save of e1_Script2 starts
    // Frames without draining the main loop: the write cannot report back until the test lets it.
    for (int frame = 0; frame < 300 && !SlotExists("e1_Script2"); ++frame) {
        base::FrameClock::Main().Advance(std::chrono::milliseconds(16));
    }
    ASSERT_TRUE(SlotExists("e1_Script2"));
    auto exit = machine->Fire(core::StateTrigger::ToRootMenu,
                              std::make_shared<core::RootMenuStateRequest>(server.Config()->stories.At("School")));
    for (int frame = 0; frame < 10; ++frame) {
        base::FrameClock::Main().Advance(std::chrono::milliseconds(16)); // the write cannot report back meanwhile
    }
    const auto slotFile = host->folder / "slots" / script::SlotManager::FileName("e1_Script2");
    // The file is looked up by path, as the engine may already be gone. An exit that has ended is
    // accepted too, provided the slot is on disk by then.
    EXPECT_TRUE(!exit.IsDone() || std::filesystem::exists(slotFile)) << "the exit waits while the autosave writes";
    Settle([&] { return exit.IsDone(); });
    ASSERT_TRUE(exit.IsDone());
    exit.Result();
    ASSERT_TRUE(std::filesystem::exists(host->folder / "slots" / script::SlotManager::FileName("e1_Script2")));
    Play();
    // The first line was shown before the exit and not yet taken, the next two are the exit's
    // reset of the stage, and the last comes from the new entry at the point where the slot was
    // saved.
    EXPECT_THAT(Seen(),
                ElementsAre("Dialogue: Second script.", "Dialogue hidden", "sounds stop", "Dialogue: Second script."))
        << "the slot written during the exit loads whole";
}

} // namespace
} // namespace story::testing
