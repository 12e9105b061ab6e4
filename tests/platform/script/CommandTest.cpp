/*
 * Plays short scripts on an engine and checks how commands are found, read their parameters, wait,
 * jump, fail and end. The test commands write to g_calls, while Seen gives what the engine showed
 * since it was last asked, so each check covers only what is new. Scripts come in two ways: Play
 * runs the story, and RunScript runs a generated script beside it that can move that story. Time
 * and pending work move on through Settle, Tap and Frames. Later cases cover lip sync, the order
 * of engine services and engines destroyed while commands still wait.
 */
#include "ScriptTest.h"
#include "base/Awaitables.h"
#include "base/CompletionSource.h"
#include "platform/script/LipSyncer.h"
#include "platform/script/Parameter.h"

#include <fmt/format.h>

namespace script::testing {
namespace {

// The engine makes the command objects itself, so a test cannot hold on to them; they report
// through this list, which the fixture clears for each case.
std::vector<std::string> g_calls;

/// Writes what its parameters read as, for the tests of typed optional parameters.
class EchoCommand final : public Command {
public:
    // Each parameter is handed its command and the name that a script line uses for it, so the
    // member must be constructed with *this.
    StringParameter characterId{*this, "characterId"};
    IntegerParameter changeValue{*this, "changeValue"};
    BooleanParameter enabled{*this, "enabled"};
    DecimalParameter speed{*this, "speed"};
    base::Task<> Execute(base::CancellationToken) override {
        g_calls.push_back(fmt::format("echo '{}' {} {} {}", characterId.Value(), changeValue.Value(), enabled.Value(),
                                      speed.Value()));
        // Makes the body a coroutine, although it has nothing to wait for.
        co_return;
    }
};

/// Branches through a generated script, as the game's comparison commands do, and waits for it.
class BranchCommand final : public Command {
public:
    StringParameter target{*this, "target"};
    base::Task<> Execute(base::CancellationToken token) override {
        // The generated script reads the target from this variable: with target:.second its line
        // becomes "@goto .second".
        GetEngine().GetVariables().Set("PathLink", target.Value());
        co_await GetEngine().RunScript("Branch generated script", "@goto {PathLink}", token);
        g_calls.push_back("branch done");
    }
};

/// Takes its time, then fails.
class FailLaterCommand final : public Command {
public:
    base::Task<> Execute(base::CancellationToken token) override {
        // The delay lets Execute suspend first, so the exception comes out of the waiting task and
        // not out of the call that starts the command.
        co_await base::Delay(std::chrono::milliseconds(100), token);
        throw std::runtime_error("the server said no");
    }
};

/// Stands in for a game command that marks progress.
class MarkCommand final : public Command {
public:
    base::Task<> Execute(base::CancellationToken) override {
        g_calls.push_back(fmt::format("marked from line {} of {}", GetItem().line, GetScript().Name()));
        co_return;
    }
};

// An optional, so that the fixture can put a fresh, unfinished source in place for each case.
std::optional<base::CompletionSource<>> g_release;

/// Waits for something that no token ends, as a call to a service does.
class HoldCommand final : public Command {
public:
    // The token is left unnamed on purpose of the test: stopping the player does not end this
    // wait, only g_release does.
    base::Task<> Execute(base::CancellationToken) override {
        co_await g_release->Task();
        g_calls.push_back("held call ended");
    }
};

class CommandTest : public ScriptTest {
protected:
    CommandTest() {
        g_calls.clear();
        // The names differ in the case of their first letter from some of the script lines below,
        // such as @markEpisodeProgress and @branch, and must still match.
        GetEngine().Commands().Register<MarkCommand>("MarkEpisodeProgress");
        GetEngine().Commands().Register<EchoCommand>("changePersonality");
        GetEngine().Commands().Register<BranchCommand>("Branch");
        GetEngine().Commands().Register<FailLaterCommand>("failLater");
        GetEngine().Commands().Register<HoldCommand>("hold");
        g_release.emplace();
    }
};

TEST_F(CommandTest, NamesMatchWhateverTheCaseOfTheirFirstLetterAndLeftOutParametersReadEmpty) {
    // The third line reads a variable that was never set; it counts as left out and gives 0. The
    // quotes keep "Kim Lee" together as one value.
    Play(R"(@changePersonality characterId:Kim changeValue:-3 enabled:true speed:0.5
@ChangePersonality
@changePersonality characterId:"Kim Lee" changeValue:{n}
)");
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"echo 'Kim' -3 true 0.5", "echo '' 0 false 0", "echo 'Kim Lee' 0 false 0"}));
}

TEST_F(CommandTest, AWrongValueFromAVariableFailsOnlyThatLine) {
    GetEngine().GetVariables().Set("n", "many");
    Play("@changePersonality changeValue:{n}\nOn we go.");
    EXPECT_EQ(Seen(), (Lines{"error on line 1: \"many\" is no whole number", "Dialogue: On we go."}));
    // The command never ran: the bad value is found before Execute can write its line, and the
    // story goes on with the next one.
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(CommandTest, AJumpFromInsideARunningCommandMovesTheStoryWhenTheCommandEnds) {
    Play(R"(@branch target:.second
Not this.
# second
The second path.
)");
    // The jump happens inside the awaited script, yet the rest of the command still runs before
    // the story moves to the label.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"branch done"}));
    EXPECT_EQ(Seen(), (Lines{"Dialogue: The second path."}));
}

TEST_F(CommandTest, AGeneratedScriptMovesAStoryThatWaitsForThePlayer) {
    GetEngine().UI().Create({"EpisodeEndWindow"});
    Play(R"(@showUI EpisodeEndWindow
@stop
# endscene
Next episode.
)");
    EXPECT_EQ(Seen(), (Lines{"EpisodeEndWindow shown"}));
    // The script hides the window within this very call, as the check before Settle shows, but its
    // jump takes effect only later.
    auto run = GetEngine().RunScript("GoToEndScene", "@hideUI EpisodeEndWindow \n@goto .endscene");
    // The story moves on the next frame, not inside the window's call.
    EXPECT_EQ(Seen(), (Lines{"EpisodeEndWindow hidden"}));
    Settle();
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Next episode."}));
}

TEST_F(CommandTest, AJumpCutsAWaitForTheReaderShort) {
    // Four ways in which a story can stand still: a printed line, a wait for input, a long timed
    // wait and an open choice. The jump must end each of them.
    const std::vector<std::string> waits = {"Waiting here.", "@wait input", "@wait 100", "@choice Old\n@choice Older"};
    for (const std::string& wait : waits) {
        RestartEngine();
        Seen();
        Play(wait + "\nNot this.\n# there\n@choice New\n@choice Newer");
        Seen();
        auto run = GetEngine().RunScript("Jump", "@goto .there");
        Settle();
        Lines seen = Seen();
        ASSERT_FALSE(seen.empty()) << wait;
        EXPECT_EQ(seen.back(), "Choices: New | Newer") << wait;
        // If the jump left the old choices standing, the last round would count four here.
        EXPECT_EQ(GetEngine().Choices().Get("").Choices().size(), 2u) << wait;
    }
}

TEST_F(CommandTest, ACommandThatFailsLaterIsReportedWithItsLine) {
    Play("Start.\n@failLater\nAfter.");
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Start."}));
    Tap();
    // The tap ends the wait on the first line. The failure then costs only the line it is on, and
    // "After." is still printed.
    EXPECT_EQ(Seen(), (Lines{"error on line 2: @failLater failed: the server said no", "Dialogue: After."}));
}

TEST_F(CommandTest, AGeneratedHintPrintsOnItsOwnPrinterWithoutTakingTheStorysPrinter) {
    GetEngine().GetVariables().Set("HintText", "Look closer.");
    auto hint = GetEngine().RunScript("hint", "@printer HelpWindow\n{HintText}");
    Settle();
    EXPECT_EQ(Seen(), (Lines{"HelpWindow: Look closer."}));
    Tap();
    EXPECT_TRUE(hint.IsDone());
    EXPECT_EQ(Seen(), (Lines{"HelpWindow hidden"}));
    // The @printer line in the hint changes the printer for that run only.
    EXPECT_EQ(GetEngine().MainPlayer().PrinterName(), "Dialogue");
}

TEST_F(CommandTest, AStoryStartedWhileAStoppedCommandStillWaitsPlaysAtOnceAndAlone) {
    AddScript("Other", "Another story.");
    Play("@hold\nNever shown.");
    GetEngine().MainPlayer().Stop();
    auto play = GetEngine().MainPlayer().PreloadAndPlay("Other");
    Settle();
    // The held command belongs to the stopped story. Its own code runs to the end, as g_calls
    // shows, but "Never shown." must not follow it.
    g_release->SetResult();
    Settle();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Another story."}));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"held call ended"}));
    EXPECT_EQ(GetEngine().MainPlayer().PlayedScript()->Name(), "Other");
}

TEST_F(CommandTest, TheGamesStageScriptsRunAsTheyStand) {
    Variables& variables = GetEngine().GetVariables();
    variables.Set("CharacterEmotion", "Kim.Smile");
    variables.Set("CharOffset", "44.5");
    variables.Set("CameraOffset", "-0.5");
    auto show = GetEngine().RunScript("ShowCharCommand generated script",
                                      "@camera offset:{CameraOffset},0 time:0.3 wait:false\n"
                                      "@char {CharacterEmotion} pos:{CharOffset} time:0.5 wait:true\n"
                                      "@wait 0.3");
    // The camera line does not wait, so the script takes 0.5 + 0.3 = 0.8 s. At 60 frames a second
    // that is 48 frames: 45 fall short of it and 51 are past it.
    Frames(45);
    EXPECT_FALSE(show.IsDone()) << "the move takes 0.5 s and the wait 0.3 s more";
    Frames(6);
    EXPECT_TRUE(show.IsDone());
    EXPECT_EQ(Seen(), (Lines{"camera to -0.5,0 zoom 1 over 0.3s", "Kim looks Smile over 0.5s",
                             "Kim moves to 44.5,0 over 0.5s", "Kim appears over 0.5s"}));
    variables.Set("CharOffset", "100");
    auto hide = GetEngine().RunScript("HideCharCommand generated script",
                                      "@char {CharacterEmotion} pos:{CharOffset},0 time:0.5 wait:true");
    Settle();
    EXPECT_TRUE(hide.IsDone());
    // Kim is already shown with this look, so the same kind of line now gives only the move.
    EXPECT_EQ(Seen(), (Lines{"Kim moves to 100,0 over 0.5s"}));
    auto mark = GetEngine().RunScript("MarkEpisodeProgress", "@markEpisodeProgress");
    // No Settle is needed, because the command never suspends and so finishes within the RunScript
    // call.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"marked from line 1 of MarkEpisodeProgress"}));
}

TEST_F(CommandTest, ALipSyncerFollowsItsSpeakerWhileLipSyncIsAllowed) {
    std::vector<std::string> mouth;
    LipSyncer kim(GetEngine().Characters(), "Kim", [&](bool speaking) { mouth.push_back(speaking ? "open" : "shut"); });
    Play("Kim: One.\nLee: Two.\nKim: Three.");
    Tap();
    kim.SetAllowed(false);
    Tap();
    // Kim speaks twice, but "open" appears once, since the second time comes after lip sync was
    // switched off.
    EXPECT_EQ(mouth, (std::vector<std::string>{"open", "shut", "shut"}));
}

TEST_F(CommandTest, ServicesStartByPriorityResetAndGoInReverse) {
    // Static, because the member functions of the local structs cannot use the test's ordinary
    // local variables. It is cleared in case the test is repeated in one process.
    static std::vector<std::string> events;
    events.clear();
    struct First : IEngineService {
        base::Task<> InitializeServiceAsync(Engine&) override {
            events.push_back("first starts");
            // Suspends in the middle of the start, so the order of events shows that the second
            // service waits until the first has fully started.
            co_await base::NextFrame();
            events.push_back("first started");
        }
        void ResetService() override { events.push_back("first reset"); }
        void DestroyService() override { events.push_back("first destroyed"); }
    };
    struct Second : IEngineService {
        base::Task<> InitializeServiceAsync(Engine& engine) override {
            events.push_back(engine.Services().Get<First>() ? "second sees first" : "second alone");
            co_return;
        }
        void DestroyService() override { events.push_back("second destroyed"); }
    };
    RestartEngine();
    {
        Engine engine(Options());
        // Registered in the opposite order of their priorities, so that only the numbers can
        // explain why First, with 0, starts before Second, with 5.
        engine.Services().Register<Second>(5);
        engine.Services().Register<First>(0);
        auto start = engine.Start();
        Frames(1);
        ASSERT_TRUE(start.IsDone());
        start.Result();
        auto reset = engine.State().ResetState();
        Frames(1);
        EXPECT_NE(engine.Services().Get<Second>(), nullptr);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"first starts", "first started", "second sees first", "first reset",
                                                "second destroyed", "first destroyed"}));
}

TEST_F(CommandTest, AnEngineCanBeMadeAndDestroyedAgainAndAgainMidStory) {
    AddScript("Test", "@char Kim time:5\nLine.\n@choice A\n@choice B\n");
    AddScript("Held", "@hold\nAfter.");
    for (int round = 0; round < 3; ++round) {
        RestartEngine();
        // The fixture registered its commands on an engine that is gone by now, so each new engine
        // needs @hold again.
        GetEngine().Commands().Register<HoldCommand>("hold");
        // The first two rounds leave the engine in the middle of a story with a character and
        // choices, the last one inside a command that still waits. The tasks are dropped
        // unfinished at the end of each round.
        auto play = GetEngine().MainPlayer().PreloadAndPlay(round == 2 ? "Held" : "Test");
        Frames(3);
        auto generated = GetEngine().RunScript("gen", "@wait 10");
        auto held = GetEngine().RunScript("held", "@hold\n@wait 1");
    }
    RestartEngine();
    // The commands that waited on something no token ends went with their engine: the end of that wait runs
    // nothing of them, and nothing of the engines.
    g_release->SetResult();
    Frames(3);
    EXPECT_TRUE(g_calls.empty());
}
} // namespace
} // namespace script::testing
