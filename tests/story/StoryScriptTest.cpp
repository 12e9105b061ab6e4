/*
 * Drives story scripts for tests: starts the engine once, plays a text, taps or chooses, and after
 * each step runs frames until the transcript is quiet. The constructor only fills the catalogue
 * and the session, so a test can still add to them before Start.
 */
#include "StoryScriptTest.h"

namespace story::testing {

StoryScriptTest::StoryScriptTest() {
    catalogue.Character("KQ", true, {"Brave", "Kind"}).Character("Melanie", false);
    catalogue.Story("School", "KQ", {"e1", "e2", "e3"});
    catalogue.config.stories.At("School").scriptId = "e1_Script1";
    session.story = "School";
    session.episode = "e1";
    session.script = "e1_Script1";
}

StoryScriptTest::~StoryScriptTest() {
    // The engine goes first, while the scene context, the container and the services are still
    // there; background work and two more frames follow before the context is dropped.
    host.DestroyEngine();
    FinishBackgroundWork();
    Frames(2);
    sceneContext.reset();
}

void StoryScriptTest::Start() {
    StartServer();
    container.BindInstance<rules::IServer>(server);
    container.BindInstance<core::IGameSessionService>(session);
    container.BindInstance<core::IUIService>(ui);
    container.BindInstance<rules::ITermTranslator>(terms);
    sceneContext.emplace(container);
    auto start = host.StartEngine();
    Frames(1);
    ASSERT_TRUE(start.IsDone());
    start.Result();
    started = true;
}

void StoryScriptTest::Play(const std::string& text, const std::string& name) {
    if (!started) {
        Start();
    }
    host.scripts.Add(name, text);
    auto play = Engine().MainPlayer().PreloadAndPlay(name);
    Frames(1);
    ASSERT_TRUE(play.IsDone());
    play.Result();
    Settle();
}

void StoryScriptTest::Settle() {
    auto& transcript = host.stage.GetTranscript();
    std::size_t quiet = 0;
    // Ends after 90 frames in a row without a new line, or after 900 in all. A change in the line
    // count sets quiet back to 0, so a line written in the 50th frame keeps the wait going to the
    // 140th at least.
    for (int frame = 0; frame < 900 && quiet < 90; ++frame) {
        const std::size_t before = transcript.Lines().size();
        Frames(1);
        quiet = transcript.Lines().size() != before ? 0 : quiet + 1;
    }
}

void StoryScriptTest::Tap() {
    Engine().Input().Continue();
    Settle();
}

void StoryScriptTest::Choose(const std::string& answer, const std::string& panel) {
    auto* choices = host.stage.inner.Panel(panel);
    ASSERT_NE(choices, nullptr) << "no panel " << panel;
    choices->TapAnswer(answer);
    Settle();
}

} // namespace story::testing
