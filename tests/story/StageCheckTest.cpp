/*
 * Checks that script lines naming actors, emotions or backgrounds absent from a stage file are
 * reported with their line numbers, first by calling the check on a parsed script, then through an
 * engine that uses it as its inspector.
 */
#include "story/stage/StageCheck.h"

#include "../base/TestSupport.h"
#include "platform/script/Engine.h"
#include "platform/script/testing/MemoryScripts.h"
#include "platform/script/testing/TranscriptStage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace story {
namespace {

using ::testing::HasSubstr;
using Lines = std::vector<std::string>;

std::shared_ptr<const StageFile> Stage(const std::string& json) {
    auto stage = std::make_shared<StageFile>(StageFile::Read(json, "stage.json"));
    // A mistake in a test's JSON shows up here and is not taken for a name the stage lacks.
    EXPECT_TRUE(stage->Problems().empty());
    return stage;
}

Lines Faults(const std::shared_ptr<const StageFile>& stage, const std::string& text) {
    Lines described;
    // The script is parsed under the name "Ep1", which is why that name appears in the expected
    // texts.
    for (const auto& fault : StageCheck(stage)(script::Script::Parse("Ep1", text))) {
        described.push_back(script::ScriptError::Describe(fault));
    }
    return described;
}

const std::string Kim = R"({"emotions": {"Happy": "happy"}, "characters": {"Kim": {}}, "backgrounds": {"Park": {}}})";

TEST(StageCheckTest, NamesTheLineOfEachActorEmotionAndBackgroundTheStageLacks) {
    const auto stage = Stage(Kim);
    // Names in braces are known only when the script runs, so they pass unchecked. "Sad" passes
    // with them although the stage doesn't list it, because its character is an expression.
    EXPECT_EQ(Faults(stage, "@back Park\nKim.Happy: Hi.\n@char Kim.Happy\n@showChar Id:Kim\n@set who = \"Bo\"\n"
                            "@char {who}.Sad\n@hideChar Id:Kim.{mood}\n"),
              Lines{});
    // One fault is expected for each line, in script order.
    EXPECT_EQ(Faults(stage, "Kim.Sleepy: Hi.\n@showChar Id:Kim.Grumpy\n@char Villain\nBo: Me.\n@back Moon\n"
                            "@hideChar Id:Ann.Happy\n"),
              (Lines{"script \"Ep1\", line 1: no emotion \"Sleepy\" on the stage",
                     "script \"Ep1\", line 2: no emotion \"Grumpy\" on the stage",
                     "script \"Ep1\", line 3: no character \"Villain\" on the stage",
                     "script \"Ep1\", line 4: no character \"Bo\" on the stage",
                     "script \"Ep1\", line 5: no background \"Moon\" on the stage",
                     "script \"Ep1\", line 6: no character \"Ann\" on the stage"}));
    // A stage file without lists leaves every name to the templates that the actor ids address.
    EXPECT_EQ(Faults(Stage("{}"), "Kim.Sleepy: Hi.\n@back Moon\n"), Lines{});
}

// The game's story engine takes the check as its inspector: the author hears of each line when the script loads,
// and the story plays on.
TEST(StageCheckTest, AStoryEngineLogsWhatItsStageLacksAsTheScriptLoadsAndPlaysOn) {
    base::testing::LogCapture log;
    script::testing::TranscriptStage stage;
    script::testing::MemoryScripts scripts;
    scripts.Add("Ep1", "Kim.Sleepy: Hi.\n");
    script::EngineOptions options;
    // The options hold plain pointers, so the stage and the scripts are declared before the engine
    // and outlive it.
    options.stage = &stage;
    options.scripts = &scripts;
    options.inspector = StageCheck(Stage(Kim));
    script::Engine engine(options);
    // The script still loads: the fault is logged as an error but doesn't turn the result into
    // null.
    ASSERT_NE(engine.Scripts().Load("Ep1"), nullptr);
    EXPECT_THAT(log.Text(), HasSubstr("error script \"Ep1\", line 1: no emotion \"Sleepy\" on the stage"));
}

} // namespace
} // namespace story
