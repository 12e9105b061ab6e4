/*
 * Builds and drives the engine that the story tests share. The engine is made on first use, so a
 * test can still change the options, and its faults and speaking changes go to the stage's
 * transcript. Time passes only when Frames advances the main frame clock; Play, Tap and Choose act
 * and then call Settle, which runs frames until the transcript falls quiet.
 */
#include "ScriptTest.h"

#include "base/Awaitables.h"

#include <fmt/format.h>
#include <random>

namespace script::testing {

namespace {
// A sixtieth of a second, rounded up: six frames give 100,000,002 ns, so a step due after 0.1 s
// has come by the sixth frame and not the seventh.
constexpr auto FrameLength = std::chrono::nanoseconds(16'666'667);
}

ScriptTest::ScriptTest() {
    std::random_device random;
    _folder = std::filesystem::temp_directory_path() / fmt::format("script-test-{:x}", random());
    _options.stage = &_stage;
    _options.scripts = &_scripts;
    // One level below the test's own folder, so that a test can look beside it for a file that got
    // out.
    _options.saveFolder = _folder / "slots";
    _options.windows = {"InputWindow"};
}

ScriptTest::~ScriptTest() {
    // The engine goes first, while the stage and the scripts it points to still exist.
    _engine.reset();
    Frames(2); // lets coroutines that the engine's end cancelled unwind
    std::error_code error;
    // Takes an error code because an exception leaving a destructor would end the whole test run.
    std::filesystem::remove_all(_folder, error);
}

// Listeners are connected before Start, so faults during the start are in the transcript too.
// Result rethrows what made a start fail.
Engine& ScriptTest::GetEngine() {
    if (!_engine) {
        _engine = std::make_unique<Engine>(_options);
        _engine->Faulted.Connect(_listener, [this](const ScriptError::Fault& fault) {
            _stage.GetTranscript().Add(fmt::format("error on line {}: {}", fault.line, fault.cause));
        });
        _engine->Characters().SpeakingChanged.Connect(_listener, [this](const std::string& id, bool speaking) {
            _stage.GetTranscript().Add(fmt::format("{} {}", id, speaking ? "speaks" : "is silent"));
        });
        auto start = _engine->Start();
        Frames(1);
        EXPECT_TRUE(start.IsDone());
        start.Result();
    }
    return *_engine;
}

void ScriptTest::RestartEngine() {
    _engine.reset();
    Frames(2);
}

void ScriptTest::AddScript(std::string name, std::string text, std::string locale) {
    _scripts.Add(std::move(name), std::move(text), std::move(locale));
}

void ScriptTest::Play(std::string text) {
    AddScript("Test", std::move(text));
    PlayScript("Test");
}

void ScriptTest::PlayScript(const std::string& name) {
    auto play = GetEngine().MainPlayer().PreloadAndPlay(name);
    EXPECT_TRUE(play.IsDone());
    play.Result();
    Settle();
}

void ScriptTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        base::FrameClock::Main().Advance(FrameLength);
    }
}

void ScriptTest::Settle() {
    std::size_t quiet = 0;
    // 90 quiet frames are 1.5 s. A script that waits longer than that without writing anything is
    // taken as settled.
    for (int frame = 0; frame < 600 && quiet < 90; ++frame) {
        std::size_t before = _stage.GetTranscript().Lines().size();
        Frames(1);
        bool changed = _stage.GetTranscript().Lines().size() != before;
        quiet = changed ? 0 : quiet + 1;
    }
}

void ScriptTest::Tap() {
    GetEngine().Input().Continue();
    Settle();
}

void ScriptTest::Choose(const std::string& answer, const std::string& panel) {
    TestChoicePanel* choices = _stage.Panel(panel);
    // ASSERT leaves only this function, before the null pointer is used; the calling test goes on.
    ASSERT_NE(choices, nullptr) << "no panel " << panel;
    choices->TapAnswer(answer);
    Settle();
}

} // namespace script::testing
