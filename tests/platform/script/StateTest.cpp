/*
 * Saves, loads, rolls back and resets a running story and checks what the player would see
 * afterwards. The usual path is Ready, Play, Save and LoadAfterRestart, which loads the slot into
 * a new engine so that nothing can survive in the old one's memory. Slots are written on a worker
 * thread, so Await has to wait for the writer as well as advance frames. Other tests edit the slot
 * file or the script between save and load.
 */
#include "ScriptTest.h"
#include "base/DurableFile.h"
#include "platform/script/Parameter.h"
#include "platform/script/SlotLoadError.h"

#include <fstream>
#include <regex>

namespace script::testing {
namespace {

// Lives outside the command because the engine makes the command objects and the test never holds
// one. The fixture's constructor sets it back to 0 for each test.
int g_counted = 0;

class CountCommand final : public Command {
public:
    base::Task<> Execute(base::CancellationToken) override {
        ++g_counted;
        co_return;
    }
};

class StateTest : public ScriptTest {
protected:
    StateTest() {
        g_counted = 0;
        // Set here because the engine takes its options when GetEngine first makes it.
        Options().windows = {"InputWindow", "EpisodeEndWindow"};
    }

    // Needed again after each restart, since a new engine does not know commands registered with
    // the old one, and a script that uses @count would then fail to load.
    Engine& Ready() {
        Engine& engine = GetEngine();
        engine.Commands().Register<CountCommand>("count");
        return engine;
    }

    // Gives up after 600 frames, so a task that never ends fails the test instead of hanging it.
    // The check is an EXPECT because ASSERT works only in functions that return void. Result
    // rethrows the task's exception, which the EXPECT_THROW calls around Await rely on.
    template <typename T> T Await(base::Task<T> task) {
        for (int frame = 0; frame < 600 && !task.IsDone(); ++frame) {
            // Slot files are written on the durable writer's worker, which answers through the main loop.
            base::DurableFile::WaitForWrites(std::chrono::seconds(1));
            Frames(1);
        }
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    void Save(const std::string& slot) { Await(GetEngine().State().SaveGame(slot)); }
    void Load(const std::string& slot) {
        Await(GetEngine().State().LoadGame(slot));
        Settle();
    }
    /// Loads a slot into a new engine, as the next story entry does.
    void LoadAfterRestart(const std::string& slot) {
        RestartEngine();
        Ready();
        // Throws away the lines from before the load, so that the next Seen shows only what the
        // load brought back.
        Seen();
        Load(slot);
    }
};

TEST_F(StateTest, ASlotShowsAgainWhatThePlayerSawAndRunsNoCommandTwice) {
    Ready();
    Play(R"(@count
@back Park
@char Kim.Smile pos:30,0
@camera offset:1,0
@bgm Theme
@set trust = 3
@showUI EpisodeEndWindow
Kim: Trust is {trust}.
After the load.
)");
    Save("Episode1");
    EXPECT_EQ(g_counted, 1);
    // Set back after the first run, so that a count other than 0 after the load means that @count
    // ran again.
    g_counted = 0;
    LoadAfterRestart("Episode1");
    EXPECT_EQ(g_counted, 0);
    // The load sets up the end state and does not replay the script: nothing moves over time, and
    // the order is the engine's own, characters before the background and music last.
    EXPECT_EQ(Seen(), (Lines{"Kim looks Smile", "Kim moves to 30,0", "Kim appears", "MainBackground looks Park",
                             "MainBackground moves to 50,0", "MainBackground appears", "camera to 1,0 zoom 1",
                             "Dialogue: Kim: Trust is 3.", "EpisodeEndWindow shown", "music Theme"}));
    EXPECT_EQ(GetEngine().GetVariables().GetInt("trust"), 3);
    Tap();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: After the load."}));
}

// A save keeps the line it stands on as text; a script with stray bytes in it plays on and still saves.
TEST_F(StateTest, AStoryWithALineThatIsNotUtf8StillSavesAndLoads) {
    Ready();
    Play("Caf\xe9 first.\nNext.\n");
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Caf\xef\xbf\xbd first."}));
    Save("slot");
    // The new engine reads the script with its stray byte again, so the replaced text must match
    // what the slot kept.
    LoadAfterRestart("slot");
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Caf\xef\xbf\xbd first."}));
    Tap();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Next."}));
}

TEST_F(StateTest, OpenAnswersComeBackAndCanBeTaken) {
    Ready();
    Play(
        "@set G_AnswerId = \"gold_answer\"\nWhich way?\n@choice Left goto:.left\n@choice Right\n@stop\n# left\nLeft it "
        "is.");
    Save("slot");
    LoadAfterRestart("slot");
    // Read before any answer is taken. The restart dropped the old engine's variables, so the
    // value must come from the slot.
    EXPECT_EQ(GetEngine().GetVariables().GetText("G_AnswerId"), "gold_answer") << "the globals the answers read";
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Which way?", "Choices: Left | Right"}));
    Choose("Left");
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Left it is."}));
}

TEST_F(StateTest, AnOpenInputWindowComesBackWithWhatWasTyped) {
    Ready();
    Play("@input G_PlayerName\nHello, {G_PlayerName}.");
    Stage().InputWindow("InputWindow")->Type("Robin");
    Save("slot");
    LoadAfterRestart("slot");
    // The load shows the window without asking for the variable again, and the submit then
    // delivers the text typed before the save.
    EXPECT_EQ(Seen(), (Lines{"InputWindow shown"}));
    Stage().InputWindow("InputWindow")->Submit();
    Settle();
    EXPECT_EQ(Seen(), (Lines{"InputWindow hidden", "Dialogue: Hello, Robin."}));
}

TEST_F(StateTest, TheNewestOfSeveralSavesWins) {
    Ready();
    Play("Line.");
    // All three saves are started before the first is awaited, so they may overlap. Each must keep
    // the value n had when it was called, and the last one started must be what remains in the
    // file.
    std::vector<base::Task<>> saves;
    for (int value : {1, 2, 3}) {
        GetEngine().GetVariables().Set("n", value);
        saves.push_back(GetEngine().State().SaveGame("slot"));
    }
    for (auto& save : saves) {
        Await(std::move(save));
    }
    LoadAfterRestart("slot");
    EXPECT_EQ(GetEngine().GetVariables().GetInt("n"), 3);
}

TEST_F(StateTest, ADamagedSlotIsAReportedFailureAndTheStoryStaysWhereItWas) {
    Ready();
    Play("Keep me.\nNext.");
    Save("good");
    std::ifstream original(GetEngine().State().Slots().PathOf("good"));
    std::string good((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());
    // If the text to replace is not in the slot, find gives npos and replace throws, so a change
    // to the slot's format fails this test loudly instead of passing an undamaged slot.
    auto replaced = [&good](std::string_view from, std::string_view to) {
        std::string contents = good;
        return contents.replace(contents.find(from), from.size(), to);
    };
    const std::vector<std::string> damaged = {
        "",
        good.substr(0, good.size() / 2),
        "[1, 2, 3]",
        R"({"format": "something else"})",
        replaced("\"characters\":[", "\"characters\":[7,"),
        replaced("\"script\":\"Test\"", "\"script\":\"Gone\""),
        replaced("\"text\":\"Keep me.\"", "\"text\":5"),
        // Fields of another type than the one the check reads.
        replaced("\"format\":\"story-state\"", "\"format\":{}"),
        replaced("\"version\":1", "\"version\":\"1\""),
        replaced("\"characters\":[]", "\"characters\":[{\"id\":7}]"),
    };
    const auto folder = GetEngine().State().Slots().PathOf("bad").parent_path();
    // Each round writes the same slot name again. The files set aside must not overwrite one
    // another, so their number rises with the round: bad.unusable-1.slot up to
    // bad.unusable-10.slot.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        const std::string& contents = damaged[i];
        std::ofstream(GetEngine().State().Slots().PathOf("bad"), std::ios::trunc) << contents;
        auto load = GetEngine().State().LoadGame("bad");
        // A single frame has to be enough to refuse such a slot.
        Frames(1);
        ASSERT_TRUE(load.IsDone());
        EXPECT_THROW(load.Result(), SlotLoadError) << contents;
        // Kept aside, so that the next save of the story does not overwrite it.
        EXPECT_FALSE(GetEngine().State().Slots().SlotExists("bad")) << contents;
        EXPECT_EQ(base::DurableFile::Read(folder / ("bad.unusable-" + std::to_string(i + 1) + ".slot")).content,
                  contents);
    }
    std::ofstream(GetEngine().State().Slots().PathOf("huge"));
    // 2 << 30 bytes are 2 GiB. Resizing gives the file that length without writing its contents.
    // The load must refuse it and, as with the others, name the file it was moved to.
    std::filesystem::resize_file(GetEngine().State().Slots().PathOf("huge"), std::uintmax_t{2} << 30);
    try {
        Await(GetEngine().State().LoadGame("huge"));
        ADD_FAILURE() << "a huge slot was loaded";
    } catch (const SlotLoadError& error) {
        EXPECT_NE(std::string(error.what()).find("huge.unusable-1.slot"), std::string::npos) << error.what();
    }
    EXPECT_THROW(Await(GetEngine().State().LoadGame("missing")), SlotLoadError);
    Settle();
    Seen();
    // After all these failed loads the printer still shows the line the story stood on, and the
    // tap goes on from there.
    EXPECT_EQ(GetEngine().Printers().Get("Dialogue").Text().text, "Keep me.");
    Tap();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Next."}));
}

// The slot stands at "Second." under the label middle. The first edit moves that line down, and it
// is found by its text. The second rewords it, so the story resumes at the label. The third has
// neither, which leaves the start of the script.
TEST_F(StateTest, AnEditedScriptResumesAtTheSameLineOrItsLabel) {
    Ready();
    AddScript("Test", "# start\nFirst.\n# middle\nSecond.\nThird.");
    PlayScript("Test");
    Tap();
    Save("slot");
    struct Case {
        std::string edited;
        std::string resumesWith;
    };
    const std::vector<Case> cases = {
        {"# start\nNew opening.\nFirst.\n# middle\nSecond.\nThird.", "Dialogue: Second."},
        {"# start\nFirst.\n# middle\nSecond, reworded.\nThird.", "Dialogue: Second, reworded."},
        {"Only this.", "Dialogue: Only this."},
    };
    for (const Case& test : cases) {
        AddScript("Test", test.edited);
        LoadAfterRestart("slot");
        Lines seen = Seen();
        // Searches instead of comparing all lines, as only the line the story resumes on matters
        // here.
        EXPECT_NE(std::find(seen.begin(), seen.end(), test.resumesWith), seen.end()) << test.edited;
    }
}

TEST_F(StateTest, ASavedLineNumberBeyondAnyLineStillResumesByTheLinesText) {
    Ready();
    AddScript("Test", "First.\nSecond.\nThird.");
    PlayScript("Test");
    Tap();
    Save("slot");
    const auto path = GetEngine().State().Slots().PathOf("slot");
    std::ifstream original(path);
    const std::string saved((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());
    AddScript("Test", "New opening.\nFirst.\nSecond.\nThird.");
    // The numbers are too large for any 64-bit integer, the lowest 32-bit integer and the highest
    // unsigned 64-bit one. Converting them carelessly would overflow or wrap round into a line
    // that looks valid.
    for (const std::string line : {"1e20", "-2147483648", "18446744073709551615"}) {
        std::ofstream(path, std::ios::trunc)
            << std::regex_replace(saved, std::regex("\"line\":[0-9]+"), "\"line\":" + line);
        LoadAfterRestart("slot");
        Lines seen = Seen();
        EXPECT_NE(std::find(seen.begin(), seen.end(), "Dialogue: Second."), seen.end()) << line;
    }
}

// PathOf must turn any name into a single file directly in the slot folder, whatever separators,
// drive letters, dots or percent codes it holds. Plain names such as Episode_1-Start stay
// readable, and an empty one is refused.
TEST_F(StateTest, SlotNamesNeverReachOutsideTheSlotFolder) {
    Ready();
    for (std::string name : {"../escape", "/etc/passwd", "a/../../b", "..", "C:\\x", "%2e%2e"}) {
        std::filesystem::path path = GetEngine().State().Slots().PathOf(name);
        EXPECT_EQ(path.parent_path(), Options().saveFolder) << name;
        EXPECT_EQ(path.filename().string().find('/'), std::string::npos) << name;
        EXPECT_NE(path.filename(), "..");
    }
    EXPECT_EQ(SlotManager::FileName("Episode_1-Start"), "Episode_1-Start.slot");
    EXPECT_THROW(SlotManager::FileName(""), std::invalid_argument);
    Play("Line.");
    Save("../escape");
    EXPECT_TRUE(GetEngine().State().Slots().SlotExists("../escape"));
    // This is where the file would land if "../escape" were joined to the folder as it stands.
    // Saving, finding and deleting must all use the same changed name.
    EXPECT_FALSE(std::filesystem::exists(Options().saveFolder.parent_path() / "escape.slot"));
    GetEngine().State().Slots().DeleteSlot("../escape");
    EXPECT_FALSE(GetEngine().State().Slots().SlotExists("../escape"));
}

// A step back restores the variables along with the line: n is 2 again at "Two." and 1 at "One.".
// At the first line Rollback returns false and changes nothing, and a tap then plays forward to
// "Two." as usual.
TEST_F(StateTest, RollbackReturnsLineByLine) {
    Ready();
    Play("@set n = 1\nOne.\n@set n = 2\nTwo.\n@set n = 3\nThree.\n");
    Tap();
    Tap();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: One.", "Dialogue: Two.", "Dialogue: Three."}));
    for (auto [line, n] : {std::pair{"Two.", 2}, std::pair{"One.", 1}}) {
        EXPECT_TRUE(Await(GetEngine().State().Rollback()));
        Settle();
        EXPECT_EQ(GetEngine().GetVariables().GetInt("n"), n);
        EXPECT_EQ(GetEngine().Printers().Get("Dialogue").Text().text, line);
    }
    EXPECT_FALSE(Await(GetEngine().State().Rollback())) << "nothing before the first line";
    Tap();
    EXPECT_EQ(GetEngine().Printers().Get("Dialogue").Text().text, "Two.");
}

TEST_F(StateTest, ALoadBringsBackOnlyTheGlobalsTheEngineLacks) {
    Ready();
    Play("@set G_AnswerId = \"gold\"; G_PlayerName = \"Old name\"\nLine.");
    Save("slot");
    RestartEngine();
    Ready();
    // Set between the restart and the load, which is why LoadAfterRestart is not used. The engine
    // already has this global, so the slot's "Old name" must not replace it, while the missing
    // G_AnswerId is taken from the slot.
    GetEngine().GetVariables().Set("G_PlayerName", "New name");
    Load("slot");
    EXPECT_EQ(GetEngine().GetVariables().GetText("G_AnswerId"), "gold");
    EXPECT_EQ(GetEngine().GetVariables().GetText("G_PlayerName"), "New name");
}

// Variables whose names start with G_ outlive the reset. The plain one, the character, the printed
// text and the running script do not.
TEST_F(StateTest, AResetForgetsTheStoryButKeepsGlobals) {
    Ready();
    Play("@set local = 1; G_Name = \"Ash\"\n@char Kim\nLine.");
    Await(GetEngine().State().ResetState());
    EXPECT_FALSE(GetEngine().MainPlayer().IsPlaying());
    EXPECT_FALSE(GetEngine().GetVariables().Has("local"));
    EXPECT_EQ(GetEngine().GetVariables().GetText("G_Name"), "Ash");
    EXPECT_EQ(GetEngine().Characters().Find("Kim"), nullptr);
    EXPECT_EQ(GetEngine().Printers().Get("Dialogue").Text().text, "");
}

TEST_F(StateTest, LocalisedScriptsFallBackToTheSourceLanguage) {
    // The list must be complete before Ready makes the engine. Selecting a locale outside it
    // throws and leaves the current one in place.
    Options().locales = {"en", "de"};
    Ready();
    AddScript("Test", "Hello.\n@goto Other");
    AddScript("Test", "Hallo.\n@goto Other", "de");
    // Has no German text, so the jump from the German Test must find this one.
    AddScript("Other", "Only in English.");
    Await(GetEngine().Localization().SelectLocale("de"));
    PlayScript("Test");
    Tap();
    EXPECT_EQ(Seen(), (Lines{"Dialogue: Hallo.", "Dialogue: Only in English."}));
    EXPECT_THROW(Await(GetEngine().Localization().SelectLocale("fr")), std::invalid_argument);
    EXPECT_EQ(GetEngine().Localization().CurrentLocale(), "de");
}

} // namespace
} // namespace script::testing
