#pragma once

#include "platform/script/Engine.h"
#include "platform/script/testing/MemoryScripts.h"
#include "platform/script/testing/TranscriptStage.h"

#include <memory>

namespace fuzz {

/// A story engine on the transcript stage, with one small story that touches every part of the saved state, for the
/// targets that read scripts and save slots.
class StoryFixture {
public:
    static constexpr const char* StoryScript = "Story";

    StoryFixture();
    ~StoryFixture();

    /// A started engine; made anew after each Restart.
    script::Engine& GetEngine();
    /// Ends the engine and lets what it cancelled unwind.
    void Restart();
    void Frames(int count);

    const script::EngineOptions& Options() const { return _options; }
    script::testing::TranscriptStage& Stage() { return _stage; }

private:
    script::testing::MemoryScripts _scripts;
    script::testing::TranscriptStage _stage;
    script::EngineOptions _options;
    std::unique_ptr<script::Engine> _engine;
};

} // namespace fuzz
