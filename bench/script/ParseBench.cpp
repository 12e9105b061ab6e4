/*
 * Times how long a long story script takes to read, first with the parser alone and then through
 * the engine's script loading. Both cases generate the same text before their timed loop, so the
 * difference between them is what the engine adds. Each iteration also drops its result, so
 * freeing the script counts towards the time.
 */
#include "platform/script/Engine.h"
#include "platform/script/Script.h"
#include "platform/script/testing/TranscriptStage.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <string>

namespace {

/// A story script of the given number of lines, in the mix a writer uses: narration and spoken lines, stage
/// commands, variables and conditions, choices and labels.
std::string StoryScript(int lines) {
    std::string text;
    // Each pass writes one scene of exactly 20 lines, so 10,000 lines make 500 scenes, and a count
    // that is not a multiple of 20 is rounded up: 30 gives 40 lines. A line added to the scene
    // must also be added to the step at its end.
    for (int line = 0; line < lines;) {
        int scene = line / 20;
        text += fmt::format("# scene{}\n", scene);
        text += "; the scene opens\n";
        text += fmt::format("@back Street{} time:0.5\n", scene % 7);
        text += "@char Kim.Happy pos:30,0 look:right time:0.5 wait:false\n";
        text += "The rain has stopped and the street shines under the lamps.\n";
        // Appended without fmt::format, which would take the braces for an argument of its own.
        text += "Kim.Smile: You came after all, {G_PlayerName}. I did not think you would.\n";
        text += "@set trust = trust + 1; mood = \"warm\"\n";
        text += "@if trust > 3 and mood == \"warm\"\n";
        text += "Kim: Then let us walk together.\n";
        text += "@else\n";
        text += "Kim: Suit yourself.\n";
        text += "@endif\n";
        text += "@camera offset:0.5,0 time:0.3 wait:false\n";
        text += "@bgm Evening volume:0.8\n";
        text += fmt::format("@choice \"Walk with her\" goto:.scene{} set:\"trust += 2\"\n", scene + 1);
        text += "@choice \"Go home\" if:\"trust < 10\"\n";
        text += "@wait 0.3\n";
        text += "@hide Kim time:0.5\n";
        text += "She turns the corner and is gone.\n";
        text += "@sfx Door\n";
        line += 20;
    }
    return text;
}

void ParseTenThousandLines(benchmark::State& state) {
    std::string text = StoryScript(10'000);
    for (auto _ : state) {
        script::Script script = script::Script::Parse("Story", text);
        benchmark::DoNotOptimize(script.Items().data());
    }
    state.SetLabel("10,000 lines");
}
BENCHMARK(ParseTenThousandLines)->Unit(benchmark::kMillisecond);

/// Parsing and the engine's check of every command and parameter, as a script load does.
void LoadTenThousandLines(benchmark::State& state) {
    std::string text = StoryScript(10'000);
    script::testing::TranscriptStage stage;
    script::EngineOptions options;
    options.stage = &stage;
    // Declared after the stage it points to, so it is destroyed first.
    script::Engine engine(options);
    for (auto _ : state) {
        auto script = engine.Scripts().Build("Story", text);
        benchmark::DoNotOptimize(script.get());
    }
    state.SetLabel("10,000 lines");
}
BENCHMARK(LoadTenThousandLines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
