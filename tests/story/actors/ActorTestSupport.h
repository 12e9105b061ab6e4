/*
 * Runs real actors in a real window, with the script engine on a frame clock that the tests move
 * by hand. ActorTestStage sends actors to the ActorStage and everything else to a transcript.
 * ActorStageTest builds the window and the stage at once but the engine only when first asked for,
 * so scripts and options can be changed until then. The rules server is not started by the
 * fixture: a test completes the catalogue and the profile and then calls server.Start().
 */
#pragma once

#include "../../base/TestSupport.h"
#include "../../rules/FakeServices.h"
#include "../../rules/RulesTestSupport.h"
#include "base/Container.h"
#include "base/DurableFile.h"
#include "base/FrameClock.h"
#include "base/MainLoop.h"
#include "base/ManualWallClock.h"
#include "platform/assets/AssetSystem.h"
#include "platform/scene/Scene.h"
#include "platform/script/Engine.h"
#include "platform/script/testing/MemoryScripts.h"
#include "platform/script/testing/TranscriptStage.h"
#include "rules/server/EpisodeProgressResetter.h"
#include "rules/server/LocalServer.h"
#include "story/actors/ActorStage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QQuickWindow>
#include <QTest>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>

namespace story::testing {

using base::testing::LogCapture;

inline QString ContentRoot() {
    // With the variable unset this yields "/content", so the tests need it to name the source
    // folder.
    return QString::fromLocal8Bit(qgetenv("MATINEE_SOURCE_DIR")) + QStringLiteral("/content");
}

/// The real rules server over a profile held in memory and a catalogue built in place.
struct ServerFixture {
    // The server is given the profile as the test has filled it, so both the profile and the
    // catalogue must be complete before this call.
    void Start() {
        configCreator.config = catalogue.config;
        profiles.stored = profile;
        auto start = server.Initialize();
        ASSERT_TRUE(start.IsDone());
        start.Result();
    }
    rules::Profile& Live() { return const_cast<rules::Profile&>(*server.Profile()); }

    rules::testing::TinyCatalogue catalogue;
    rules::Profile profile;
    rules::testing::FakeTimeProvider time;
    rules::testing::FakeDailyRewardConfig rewards;
    rules::testing::FakeConfigCreator configCreator;
    rules::testing::FakeProfileManager profiles;
    rules::EpisodeProgressResetter resetter;
    rules::testing::Draws draws;
    base::ManualWallClock wallClock{base::Ticks::ToTimePoint(time.nowTicks)};
    rules::LocalServer server{profiles, configCreator, resetter, time, rewards, draws, wallClock};
};

/// The transcript stage for printers, windows, camera and sound; the actors' stage for actors.
class ActorTestStage final : public script::IStage {
public:
    explicit ActorTestStage(ActorStage& actors) : _actors(actors) {}

    std::unique_ptr<script::IPrinterView> CreatePrinter(std::string_view name) override {
        return _inner.CreatePrinter(name);
    }
    std::unique_ptr<script::ChoicePanel> CreateChoicePanel(std::string_view name) override {
        return _inner.CreateChoicePanel(name);
    }
    std::unique_ptr<script::ManagedUI> CreateUI(std::string_view name) override { return _inner.CreateUI(name); }
    std::unique_ptr<script::IActorView> CreateActor(script::Engine& engine, std::string_view id,
                                                    const script::ActorConfig& config) override {
        // The settings are handed over anew for every actor, so a test sets them before the actor
        // is first made.
        return _actors.CreateActor(engine, id, config, settings);
    }
    script::ICameraView& Camera() override { return _inner.Camera(); }
    script::IAudio& Audio() override { return _inner.Audio(); }
    script::testing::Transcript& GetTranscript() { return _inner.GetTranscript(); }

    /// What the story says of every actor beyond its configuration.
    ActorSettings settings;

private:
    ActorStage& _actors;
    script::testing::TranscriptStage _inner;
};

/// A portrait window with the actors' stage filling it, the content folder's templates, a rules server in the
/// container, and a started script engine over scripts held in memory.
class ActorStageTest : public ::testing::Test {
protected:
    // Integer division cuts this to 16,666,666 ns, so 60 frames fall 40 ns short of a second. A
    // test that waits for an exact second has to allow for one more frame.
    static constexpr auto FrameLength = std::chrono::nanoseconds(1'000'000'000 / 60);

    ActorStageTest() {
        std::random_device random;
        _folder = std::filesystem::temp_directory_path() / ("actor-test-" + std::to_string(random()));
        window.resize(540, 960);
        window.setColor(Qt::black);
        stage->setSize({540, 960});
        container.BindInstance<rules::IServer>(server.server);
        options.stage = &testStage;
        options.scripts = &scripts;
        options.saveFolder = _folder / "slots";
        options.windows = {};
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        (void)window.grabWindow(); // the window has its graphics context from here on
    }

    ~ActorStageTest() override {
        // The engine goes first because it works with the stage; the frames after it let Qt and
        // the clock finish what its end has queued before the stage is deleted. The folder goes
        // last, when no engine uses it.
        engine.reset();
        Frames(2);
        stageOwner.reset();
        Frames(1);
        std::error_code error;
        std::filesystem::remove_all(_folder, error);
    }

    // Adds the cast's two characters to the catalogue. A derived fixture that overrides this must
    // call it to keep them.
    void SetUp() override { server.catalogue.Character("Noah", false).Character("Ava", false); }

    // Builds the engine on first use and returns the same one until RestartEngine. Options changed
    // after that first call have no effect on the running engine.
    script::Engine& Engine() {
        if (!engine) {
            engine = std::make_unique<script::Engine>(options);
            // The cast is configured before Start, so no script can ask for an actor that has no
            // configuration yet.
            Configure(*engine);
            auto start = engine->Start();
            // A start is expected to need one frame at most.
            Frames(1);
            EXPECT_TRUE(start.IsDone());
            start.Result();
        }
        return *engine;
    }

    /// The cast of the test scene: Ava and the street drawn from skeletons, Noah a generic template.
    static void Configure(script::Engine& engine) {
        script::ActorConfig ava;
        ava.implementation = "SpineCharacter";
        ava.resource = "Characters/Ava";
        ava.pixelsPerUnit = 60;
        ava.bakedLookDirection = script::LookDirection::Right;
        engine.Characters().Configure("Ava", ava);
        script::ActorConfig noah;
        noah.implementation = "Generic";
        noah.resource = "Characters/Noah";
        engine.Characters().Configure("Noah", noah);
        script::ActorConfig street;
        street.implementation = "SpineBackground";
        street.resource = "Backgrounds/Street";
        street.pixelsPerUnit = 50;
        engine.Backgrounds().Configure("MainBackground", street);
    }

    void RestartEngine() {
        // Only removes the engine; the next Engine() call builds the new one. Scripts, options and
        // the save folder stay, so the new engine finds the slots the old one wrote.
        engine.reset();
        Frames(2);
    }

    /// Plays the script until it waits for a tap or ends.
    void Play(const std::string& text, const std::string& name = "Test") {
        // Added before the engine is asked to preload it. Engine() also builds the engine if this
        // is the test's first use of it.
        scripts.Add(name, text);
        auto play = Engine().MainPlayer().PreloadAndPlay(name);
        Until([&play] { return play.IsDone(); });
        // Until gives up silently, so this is where a script that never comes to rest is noticed,
        // before its result is read.
        ASSERT_TRUE(play.IsDone());
        play.Result();
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Unlike Until, this method does not drain the main loop itself.
            QCoreApplication::processEvents(); // templates compile through Qt's loader
            base::FrameClock::Main().Advance(FrameLength);
        }
    }
    /// Runs frames, and waits for file reads and template compiles, until the condition holds (five seconds at most).
    void Until(const std::function<bool()>& condition) {
        // The limit is real time while the frames are simulated, so the scene time that passes
        // here differs between runs. If the condition already holds, no frame runs at all.
        QDeadlineTimer deadline(5000);
        while (!condition() && !deadline.hasExpired()) {
            base::MainLoop::Main().WaitAndDrain(std::chrono::milliseconds(2));
            Frames(1);
        }
    }
    // Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives one and 0.008 s gives none.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    template <typename T> T Await(base::Task<T> task) {
        // Gives the task up to 600 frames, about ten seconds of scene time.
        for (int frame = 0; frame < 600 && !task.IsDone(); ++frame) {
            // File writes run in real time, so they are waited for before the clock moves on;
            // otherwise the frames could run out before a write is done.
            base::DurableFile::WaitForWrites(std::chrono::seconds(1));
            Frames(1);
        }
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    // One fixed format without transparency lets tests compare pixels whatever format the window
    // delivers.
    QImage Picture() { return window.grabWindow().convertToFormat(QImage::Format_RGB32); }

    ServerFixture server;
    QQuickWindow window;
    scene::Scene scene{ContentRoot(), base::FrameClock::Main()};
    assets::AssetSystem assets{assets::ContentManifest::Load(ContentRoot()), &scene.Engine()};
    base::Container container;
    // MakeStage uses the window, the scene, the assets and the container, so all four must stay
    // declared above this line.
    std::unique_ptr<ActorStage> stageOwner{MakeStage()};
    // A plain shortcut to the stage that stageOwner owns; it must not be used after stageOwner is
    // reset.
    ActorStage* stage = stageOwner.get();
    ActorTestStage testStage{*stage};
    script::testing::MemoryScripts scripts;
    script::EngineOptions options;
    std::unique_ptr<script::Engine> engine;

private:
    ActorStage* MakeStage() {
        // The scene gets its root before the stage is built on it. This runs while members are
        // still being initialized, so it must not touch any declared below stageOwner, such as the
        // options or the folder.
        scene.SetRoot(window.contentItem());
        return new ActorStage(scene, assets, &container, window.contentItem());
    }
    std::filesystem::path _folder;
};

} // namespace story::testing
