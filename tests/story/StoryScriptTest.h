#pragma once

#include "StoryTestSupport.h"
#include "core/session/SceneContext.h"

#include <optional>

namespace story::testing {

/// A started engine with the game's commands over the real rules server, a catalogue built in place and the
/// game session on the story "School" (episodes e1 to e3, scripts e1_Script1, e1_Script2, ...).
class StoryScriptTest : public ::testing::Test, public ServerFixture {
protected:
    StoryScriptTest();
    ~StoryScriptTest() override;

    /// Call after the catalogue is complete; Play calls it when a test has not.
    void Start();
    script::Engine& Engine() { return *host.Engine(); }
    script::Variables& Variables() { return Engine().GetVariables(); }

    /// Plays the script until it first waits or ends, as the story's script named `name`.
    void Play(const std::string& text, const std::string& name = "e1_Script1");
    /// Lets the frames run until the transcript stays quiet.
    void Settle();
    void Tap();
    void Choose(const std::string& answer, const std::string& panel = "Choices");
    Lines Seen() { return host.stage.GetTranscript().Take(); }

    TestEngineHost host;
    FakeSession session{server};
    FakeUIService ui{host.stage.GetTranscript()};
    base::Container container;
    /// Makes the container the scene's while a story runs.
    std::optional<core::SceneContext> sceneContext;
    bool started = false;
};

} // namespace story::testing
