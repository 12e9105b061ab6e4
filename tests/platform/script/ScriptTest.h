#pragma once

#include "base/FrameClock.h"
#include "platform/script/Engine.h"
#include "platform/script/testing/MemoryScripts.h"
#include "platform/script/testing/TranscriptStage.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace script::testing {

/// A started engine on the transcript stage, scripts held in memory and a slot folder of its own.
class ScriptTest : public ::testing::Test {
protected:
    using Lines = std::vector<std::string>;

    ScriptTest();
    ~ScriptTest() override;

    /// Options the fixture's engine is made with; a test may change them before the first Engine() call.
    EngineOptions& Options() { return _options; }
    Engine& GetEngine();
    /// Destroys the engine (the slot folder and the stage stay) so that the next GetEngine makes a new one.
    void RestartEngine();

    void AddScript(std::string name, std::string text, std::string locale = {});
    /// Adds the script "Test" and plays it until it first waits or ends.
    void Play(std::string text);
    void PlayScript(const std::string& name);

    /// Advances the frame clock one frame of 1/60 s at a time.
    void Frames(int count = 1);
    /// Advances until no frame changes anything in the transcript for a while (at most ten seconds of frames).
    void Settle();
    void Tap();
    void Choose(const std::string& answer, const std::string& panel = "Choices");

    /// The transcript lines since the last call.
    Lines Seen() { return _stage.GetTranscript().Take(); }
    TranscriptStage& Stage() { return _stage; }
    MemoryScripts& Scripts() { return _scripts; }
    const std::filesystem::path& SlotFolder() const { return _folder; }

private:
    MemoryScripts _scripts;
    TranscriptStage _stage;
    std::filesystem::path _folder;
    EngineOptions _options;
    std::unique_ptr<Engine> _engine;
    base::Listener _listener;
};

} // namespace script::testing
