/*
 * Plays short scripts on the fixture's engine and compares what reaches the transcript. Play runs
 * a script up to its first wait, Tap and Choose stand for the player and run on to the next one,
 * and Seen hands over the lines since the last call, so each comparison covers one step of the
 * story. Faults and speaking changes are written to the same transcript and therefore appear among
 * the stage's lines in the order they happen. Options and extra scripts have to be in place before
 * the step that uses them.
 */
#include "ScriptTest.h"
#include "platform/script/Parameter.h"

namespace script::testing {
namespace {

class PlayerTest : public ScriptTest {};

TEST_F(PlayerTest, PrintsNarrationAndSpokenLinesOneTapAtATime) {
    Play(R"(; the opening
Rain again.
Kim.Happy: Hello, {G_PlayerName}!
The end.
)");
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Rain again."}));
    // Set only after the first line shows, so the greeting passes only if the variable is read
    // when its own line prints, not when the script loads or starts.
    GetEngine().GetVariables().Set("G_PlayerName", "Ash");
    Tap();
    EXPECT_EQ(Seen(), (Lines{"Kim looks Happy", "Dialogue: Kim: Hello, Ash!", "Kim speaks", "Kim is silent"}));
    Tap();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: The end."}));
    // A tap on the last line leaves nothing to play, which ends the player's run.
    Tap();
    EXPECT_FALSE(GetEngine().MainPlayer().IsPlaying());
}

TEST_F(PlayerTest, ThePlaybackSpotNamesTheScriptTheLineAndTheStepOnIt) {
    EXPECT_EQ(GetEngine().MainPlayer().PlaybackSpot(), std::nullopt) << "no script yet";
    // The spot counts lines of the text from 1, comments and @if lines included, so the three
    // printed lines stand at 2, 4 and 6. The number after the dot counts steps on that line from
    // 0.
    Play("; the opening\nRain again.\n@if true\nKim: Hello.\n@endif\nThe end.\n");
    EXPECT_EQ(GetEngine().MainPlayer().PlaybackSpot(), "Test:2.0");
    Tap();
    EXPECT_EQ(GetEngine().MainPlayer().PlaybackSpot(), "Test:4.0");
    Tap();
    EXPECT_EQ(GetEngine().MainPlayer().PlaybackSpot(), "Test:6.0");
}

TEST_F(PlayerTest, ANameWithAVariableShowsItsValueAsEachLinePrints) {
    ActorConfig heroine;
    heroine.displayName = "{G_PlayerName}";
    GetEngine().Characters().Configure("Kim", heroine);
    // The same config serves twice. "Kim" was configured before the fallback was filled in, so
    // with no name set it shows its id, while "KQ" shows Kate.
    heroine.fallbackName = "Kate";
    GetEngine().Characters().Configure("KQ", heroine);
    Play("Kim: Who am I?\nKQ: And me?\nKQ: Right.\n");
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Kim: Who am I?", "Kim speaks", "Kim is silent"})) << "no name yet: the id";
    Tap();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Kate: And me?", "KQ speaks", "KQ is silent"}))
        << "or the name it falls back on";
    GetEngine().GetVariables().Set("G_PlayerName", "Ash");
    Tap();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Ash: Right.", "KQ speaks", "KQ is silent"}));
}

TEST_F(PlayerTest, ATapDuringTheRevealCompletesTheLineAndTheNextTapGoesOn) {
    // At 10 characters a second and 60 frames a second, one character takes 6 frames. This must
    // come before the first GetEngine call, which makes the engine from these options.
    Options().charactersPerSecond = 10;
    AddScript("Test", "A long line that takes its time.\nNext.");
    // Started without Play, which would run on until the whole line is revealed.
    auto play = GetEngine().MainPlayer().PreloadAndPlay("Test");
    Frames(6);
    TextPrinter& printer = GetEngine().Printers().Get("Dialogue");
    EXPECT_EQ(printer.Revealed(), 1u);
    // Calls the input directly because Tap would also let many frames pass. The line must be
    // complete at once.
    GetEngine().Input().Continue();
    EXPECT_EQ(printer.Revealed(), printer.Length());
    // A few more frames show that the tap which completed the line was not also taken as the one
    // that moves on.
    Frames(3);
    EXPECT_EQ(printer.Text().text, "A long line that takes its time.");
    Tap();
    EXPECT_EQ(printer.Text().text, "Next.");
}

// The score is 2 + 3 = 5, so the first branch is taken, and the @elseif is skipped although 5 > 1
// holds as well. The same test written as an if: parameter decides about a single command: Kim
// appears, Lee does not.
TEST_F(PlayerTest, VariablesConditionsAndBranches) {
    Play(R"(@set score = 2; name = "Kim"; score += 3
@if score > 4 and name == "Kim"
High {score}.
@elseif score > 1
Middle.
@else
Low.
@endif
@char Kim if:"score == 5"
@char Lee if:"score != 5"
Done with {name}.
)");
    EXPECT_EQ(Seen(), (Lines{"Dialogue: High 5."}));
    Tap();
    EXPECT_EQ(Seen(), (Lines{"Kim appears", "Dialogue: Done with Kim."}));
}

TEST_F(PlayerTest, JumpsWithinAndBetweenScripts) {
    // Added before Play, because the first script jumps into this one without waiting for a tap.
    AddScript("Second", "# start\nSecond script.\n@goto Test.back");
    std::vector<std::string> started;
    base::Listener listener;
    GetEngine().MainPlayer().ScriptStarted.Connect(listener,
                                                   [&](const Script& script) { started.push_back(script.Name()); });
    Play(R"(@goto .skip
Never shown.
# skip
@goto Second.start
# back
Back again.
)");
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Second script."}));
    Tap();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Back again."}));
    // The jump to .skip stays inside Test and announces nothing. Going to Second and coming back
    // each count as a start.
    EXPECT_EQ(started, (std::vector<std::string>{"Test", "Second", "Test"}));
}

// Neighbouring @choice lines are offered together, without those whose condition fails. The
// answer's set: runs before the line at its target prints: trust is unset, so 0 + 1 shows as 1.
// The @stop keeps the other path from running on into the label below.
TEST_F(PlayerTest, ChoicesJumpSetAndGoOnAfterTheGroup) {
    Play(R"(Pick one.
@choice "Left" goto:.left set:"trust += 1"
@choice "Right"
@choice "Hidden" if:"trust > 5"
After the choice, trust {trust}.
@stop
# left
Went left, trust {trust}.
)");
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Pick one.", "Choices: Left | Right"}));
    EXPECT_EQ(GetEngine().MainPlayer().Waiting(), Player::Wait::Choice);
    Choose("Left");
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Went left, trust 1."}));
}

TEST_F(PlayerTest, AnAnswerWithoutTargetGoesOnAfterTheChoices) {
    Play("@choice Yes\n@choice No\nAfter.\n");
    EXPECT_EQ(Seen(), (Lines{"Choices: Yes | No"}));
    Choose("No");
    EXPECT_EQ(Seen(), (Lines{"Dialogue: After."}));
}

// The transcript stays empty here, so Play returns once its quiet frames have passed, with the
// loop still running.
TEST_F(PlayerTest, AJumpLoopWithoutWaitsHandsBackEveryFrame) {
    Options().stepsPerFrame = 100;
    // A loop that surely never ends is refused when the script loads; this one only never ends as it runs.
    Play("# loop\n@set n = n + 1\n@goto .loop if:n>0\n");
    std::int32_t first = GetEngine().GetVariables().GetInt("n");
    Frames(1);
    std::int32_t second = GetEngine().GetVariables().GetInt("n");
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    // One @set takes one step, so a frame of at most 100 steps cannot raise n by more than 100.
    EXPECT_LE(second - first, 100);
    // After Stop, one more frame must leave n alone; otherwise the loop would still be running
    // behind the test.
    GetEngine().MainPlayer().Stop();
    Frames(1);
    EXPECT_EQ(GetEngine().GetVariables().GetInt("n"), second);
}

// The script loads because the tint is only known once {colour} is filled in, and the missing
// window is only noticed when its command runs. Either failure costs just its own line.
TEST_F(PlayerTest, AFailedLineIsReportedWithItsLineAndTheStoryGoesOn) {
    Play(R"(@set colour = "pink"
@char Kim tint:{colour}
@hideUI NoSuchWindow
Still here.
)");
    EXPECT_EQ(Seen(), (Lines{"error on line 2: @char failed: tint:pink is no colour such as #ff8080",
                             "error on line 3: @hideUI failed: the story has no window \"NoSuchWindow\"",
                             "Dialogue: Still here."}));
}

/// Runs a generated script of one faulty line, as the game's commands run theirs.
class GeneratingCommand final : public Command {
public:
    base::Task<> Execute(base::CancellationToken token) override {
        co_await RunGeneratedScript("generated", "@hideUI NoSuchWindow", token);
    }
};

TEST_F(PlayerTest, AFaultOfAGeneratedScriptIsToldAgainstTheStorysLineThatRanIt) {
    // Registered before Play, since a script with an unknown command does not load.
    GetEngine().Commands().Register<GeneratingCommand>("generate");
    std::vector<ScriptError::Fault> faults;
    base::Listener listener;
    GetEngine().Faulted.Connect(listener, [&faults](const ScriptError::Fault& fault) { faults.push_back(fault); });
    Play("Hello.\n@generate\nStill here.\n");
    Tap();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(ScriptError::Describe(faults[0]),
              "script \"Test\", line 2: @hideUI failed: the story has no window \"NoSuchWindow\"");
    EXPECT_EQ(Seen().back(), "Dialogue: Still here.");
}

// Values are filled in once and not read again: the {x} inside the player's name stays as typed
// instead of becoming "leak", and its @goto and <b> are plain text. A parameter written as {where}
// still works as a jump target, because there the script's author asked for the value.
TEST_F(PlayerTest, AVariableValueIsShownAsItStandsAndNeverRunsAsScript) {
    GetEngine().GetVariables().Set("G_PlayerName", "{x} @goto .end <b>");
    GetEngine().GetVariables().Set("x", "leak");
    GetEngine().GetVariables().Set("where", ".end");
    Play(R"(Hi {G_PlayerName}!
@choice "{G_PlayerName}"
@goto {where}
Skipped.
# end
The end.
)");
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Hi {x} @goto .end <b>!", "Choices: {x} @goto .end <b>"}));
    Choose("{x} @goto .end <b>");
    EXPECT_EQ(Seen(), (Lines{"Dialogue: The end."}));
}

TEST_F(PlayerTest, PrintersAreSelectedPerPlayerAndAMissingOneIsReported) {
    // Makes the stage have no such printer, so that @printer fails. The player then keeps the
    // printer it had.
    Stage().Refuse("Nowhere");
    Play(R"(@printer Narrator
In the narrator's box.
@printer Nowhere
Still the narrator.
)");
    EXPECT_EQ(Seen(), (Lines{"Narrator: In the narrator's box."}));
    Tap();
    EXPECT_EQ(Seen(), (Lines{"error on line 3: @printer failed: the story has no printer \"Nowhere\"",
                             "Narrator: Still the narrator."}));
}

// A character is given its look, place, tint, direction and blur before it appears, so it never
// shows half prepared. A lone pos:30 means 30,0, and the tint's last byte is its opacity: hex 80
// is 128, and 128 / 255 gives 0.50196.
TEST_F(PlayerTest, StageCommandsReachTheStage) {
    Play(R"(@back Forest time:1
@char Kim.Smile pos:30 look:left tint:#ff000080 blur:0.5 time:0.5 wait:false
@camera offset:0.5,0 zoom:2 time:0.3
@hide Kim
@bgm Theme loop:false
@sfx Door
@stopBgm
@showUI InputWindow
)");
    EXPECT_EQ(Seen(), (Lines{"MainBackground looks Forest over 1s", "MainBackground appears over 1s",
                             "Kim looks Smile over 0.5s", "Kim moves to 30,0 over 0.5s",
                             "Kim tinted 1,0,0,0.5019607843137255 over 0.5s", "Kim faces left over 0.5s",
                             "Kim blurred 0.5 over 0.5s", "Kim appears over 0.5s", "camera to 0.5,0 zoom 2 over 0.3s",
                             "Kim leaves", "music Theme once", "sound Door", "music stops", "InputWindow shown"}));
}

TEST_F(PlayerTest, TextInputSetsTheVariableAndPlaysOn) {
    Play(R"(@input G_PlayerName summary:"Your name" value:Ash
Hello, {G_PlayerName}.
)");
    EXPECT_EQ(Seen(), (Lines{"InputWindow asks for G_PlayerName: Your name", "InputWindow shown"}));
    EXPECT_TRUE(GetEngine().MainPlayer().IsWaitingForInput());
    // Typing replaces the preset "Ash". The window is used directly, without Tap or Choose, so the
    // test has to call Settle itself before it looks at the result.
    Stage().InputWindow("InputWindow")->Type("Robin");
    Stage().InputWindow("InputWindow")->Submit();
    Settle();
    EXPECT_EQ(Seen(), (Lines{"InputWindow hidden", "Dialogue: Hello, Robin."}));
}

TEST_F(PlayerTest, InputWaitsAreAnnouncedAsTheyStartAndEnd) {
    std::vector<bool> waits;
    base::Listener listener;
    GetEngine().MainPlayer().WaitingForInputChanged.Connect(listener, [&](bool waiting) { waits.push_back(waiting); });
    Play("One.\n@wait 0.5\nTwo.\n@choice A\n@choice B\n");
    Tap();
    Choose("A");
    // Only waits for the player count. The first pair is the tap on "One."; the @wait in between
    // runs on a timer and announces nothing. "Two." and the choices after it make a single wait,
    // which the answer ends.
    EXPECT_EQ(waits, (std::vector<bool>{true, false, true, false}));
}

} // namespace
} // namespace script::testing
