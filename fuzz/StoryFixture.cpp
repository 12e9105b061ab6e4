/*
 * Drives a script engine through a fixed story held in memory, with time moving only as Frames
 * advances the main frame clock. GetEngine makes and starts the engine on first use, and Restart
 * drops it so that the next call builds another from the same options.
 */
#include "StoryFixture.h"

#include "FuzzTarget.h"
#include "base/FrameClock.h"

#include <chrono>

namespace fuzz {
namespace {

// About a sixtieth of a second, so 30 frames come to half a second of story time.
constexpr auto FrameLength = std::chrono::nanoseconds(16'666'667);

constexpr const char* Story = R"(; A short story that leaves something in every part of the saved state.
# start
@back Park tint:#ffe0e0 blur:0.2
@char Kim.Smile pos:30,0 look:left
@camera offset:1,0 zoom:1.2
@bgm Theme volume:0.8 loop:true
@set trust = 3; mood = "calm"; G_AnswerId = "gold_answer"
@showUI EpisodeEndWindow
Kim: Trust is {trust}, mood \{{mood}\}.
@hideUI EpisodeEndWindow
@if trust > 2 and mood == "calm"
Kim.Happy: That went well.
@elseif trust < 0
Kim: That went badly.
@else
@wait 0.5
@endif
Which way?
@choice "Left" goto:.left set:"trust += 1"
@choice "Right" goto:.right
@choice "Locked" if:"trust > 10" button:Paid
@stop
# left
@input G_PlayerName summary:"Your name" value:Robin
Hello, {G_PlayerName}.
@goto .end
# right
@hide Kim time:0.3
@sfx Door volume:0.5
@printer Narrator
Right it is.
# end
@stopBgm fade:1
The end.
)";

} // namespace

StoryFixture::StoryFixture() {
    _scripts.Add(StoryScript, Story);
    // The options keep plain pointers to the stage and the scripts. Both are declared before the
    // engine and so outlive it.
    _options.stage = &_stage;
    _options.scripts = &_scripts;
    _options.saveFolder = ScratchFolder() / "slots";
    _options.windows = {"InputWindow", "EpisodeEndWindow"};
}

StoryFixture::~StoryFixture() {
    // Runs while the stage and the scripts still exist, since work being unwound may reach for
    // them.
    Restart();
}

script::Engine& StoryFixture::GetEngine() {
    if (!_engine) {
        _engine = std::make_unique<script::Engine>(_options);
        auto start = _engine->Start();
        // The start has to finish within this single frame; one that needs more is reported as a
        // fault.
        Frames(1);
        if (!start.IsDone()) {
            Fault("the engine did not start");
        }
        start.Result();
    }
    return *_engine;
}

void StoryFixture::Restart() {
    _engine.reset();
    Frames(2);
    // Cleared last, so that nothing written while the old engine unwinds stays in the transcript.
    _stage.GetTranscript().Clear();
}

void StoryFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        base::FrameClock::Main().Advance(FrameLength);
    }
}

} // namespace fuzz
