/*
 * Checks that the story sound is held while either of two pauses is on, the game's AudioPause or
 * the engine's global pause, and is let go only when both are off.
 */
#include "StageFixture.h"
#include "monetization/ads/AudioPause.h"
#include "platform/script/Engine.h"
#include "story/stage/StageAudio.h"

namespace story::testing {
namespace {

class StoryAudioTest : public StageFixture {};

TEST_F(StoryAudioTest, TheGamePauseAndTheEnginePauseEachHoldTheStorySound) {
    auto pause = std::make_shared<monetization::AudioPause>();
    pause->SetPaused(true); // an ad already over the game as the story starts
    // Bound before Play, which starts the engine here, so the pause is already on when the stage
    // is made.
    container.BindInstance<monetization::AudioPause>(pause);
    Play("@bgm Movie_Theme volume:0.5 fade:1\n@sfx Clap\nVince: Hello.\n");
    auto* audio = dynamic_cast<StageAudio*>(&host->Engine()->Stage().Audio());
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->Mixer().IsHeld());

    pause->SetPaused(false);
    EXPECT_FALSE(audio->Mixer().IsHeld());
    host->Engine()->Audio().SetGlobalPause(true);
    // An ad comes and goes while the engine's pause stays on.
    pause->SetPaused(true);
    pause->SetPaused(false);
    EXPECT_TRUE(audio->Mixer().IsHeld()) << "the end of an ad does not lift the engine's pause";
    host->Engine()->Audio().SetGlobalPause(false);
    EXPECT_FALSE(audio->Mixer().IsHeld());
}

} // namespace
} // namespace story::testing
