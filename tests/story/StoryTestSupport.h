/*
 * Surrounds the real rules server and script engine with in-memory fakes, so that story tests can
 * run them frame by frame and check what happened. Stage calls and toasts become text lines in a
 * Transcript, while the ad, analytics and engine host fakes keep public counts or lists.
 * ServerFixture has to be started before FakeSession or Live() reads from the server.
 * TestEngineHost holds the stage and the scripts as well as the engine that points at them, and
 * Frames moves the shared frame clock and main loop on.
 */
#pragma once

#include "../base/TestSupport.h"
#include "../core/session/MemorySession.h"
#include "../core/windows/QuietUIService.h"
#include "../rules/FakeServices.h"
#include "../rules/RulesTestSupport.h"
#include "base/Container.h"
#include "base/ManualWallClock.h"
#include "core/SceneContextSingleton.h"
#include "core/analytics/IAnalyticsService.h"
#include "monetization/ads/IStoryAdsManager.h"
#include "monetization/tickets/IDailyRewardsController.h"
#include "platform/script/Engine.h"
#include "platform/script/testing/MemoryScripts.h"
#include "platform/script/testing/TranscriptStage.h"
#include "rules/profile/IProfileStorage.h"
#include "rules/profile/LocalProfileManager.h"
#include "rules/profile/ProfileMigration.h"
#include "rules/profile/StandardProfileMode.h"
#include "rules/server/EpisodeProgressResetter.h"
#include "rules/server/LocalServer.h"
#include "story/IScriptEngineHost.h"
#include "story/actors/IStageCharacterActor.h"
#include "story/commands/StoryCommands.h"

#include <algorithm>
#include <fmt/format.h>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace story::testing {

using Lines = std::vector<std::string>;
using base::testing::LogCapture;

/// The game session as the states keep it, in memory, with the episode's progress by its scripts.
class FakeSession final : public core::testing::MemorySession {
public:
    explicit FakeSession(const rules::IServer& server) : _server(server) {}

    // Progress is the script's place in the episode's list, counted from one: the second of four
    // scripts gives 2 / 4 = 0.5 and the last gives 1. The server must be started first, as the
    // list is read from its configuration.
    float CalculateEpisodeProgress() override {
        const auto& names = _server.Config()->episodes.At(episode).scriptNames;
        const auto found = std::find(names.begin(), names.end(), script);
        // An unlisted script counts as no progress. An empty list ends here too, which keeps the
        // division below from dividing by zero.
        if (found == names.end()) {
            return 0;
        }
        return static_cast<float>(found - names.begin() + 1) / static_cast<float>(names.size());
    }

private:
    // Only a reference, so the server must outlive the session.
    const rules::IServer& _server;
};

/// Writes every toast into the transcript it is given.
class FakeUIService final : public core::testing::QuietUIService {
public:
    explicit FakeUIService(script::testing::Transcript& transcript) : _transcript(transcript) {}
    // The delay and the appearance time are written down, not waited for, so a test sees the toast
    // without running frames.
    base::Task<> SendNotification(QString textTerm, QStringList textArguments, std::optional<std::string> iconAddress,
                                  std::chrono::milliseconds delay, std::chrono::milliseconds appearanceTime) override {
        // The brackets appear only when there are arguments: "a" and "b" give " (a, b)", an empty
        // list gives nothing.
        const std::string arguments =
            textArguments.isEmpty() ? "" : " (" + textArguments.join(QStringLiteral(", ")).toStdString() + ")";
        // A missing icon and an empty address read the same in the transcript, as icon ''.
        _transcript.Add(fmt::format("toast {}{} icon '{}' after {} ms for {} ms", textTerm.toStdString(), arguments,
                                    iconAddress.value_or(""), delay.count(), appearanceTime.count()));
        co_return;
    }

private:
    script::testing::Transcript& _transcript;
};

class CountingStoryAds final : public monetization::IStoryAdsManager {
public:
    // Counts the ad even when watched is false, so a test can tell a declined ad from one that was
    // never asked for.
    base::Task<bool> ShowRewarded() override {
        ++shown;
        co_return watched;
    }
    // Answers at once with the current state and keeps the callback for SetReady. There is room
    // for one watcher: a later call replaces the earlier one. Inside this method the name shown
    // means the callback, not the counter below.
    void WatchAdReadiness(monetization::AdReadiness&, std::function<void(bool)> shown) override {
        _readiness = std::move(shown);
        _readiness(ready);
    }
    /// As the network's ad comes or goes.
    void SetReady(bool now) {
        ready = now;
        // Before anyone watches there is no callback to run; the stored value then reaches the
        // first watcher when it registers.
        if (_readiness) {
            _readiness(now);
        }
    }
    int shown = 0;
    bool watched = true;
    bool ready = true;

private:
    std::function<void(bool)> _readiness;
};

/// A ticket timer that is ready and never grants anything.
class IdleDailyRewards final : public monetization::IDailyRewardsController {
public:
    std::chrono::system_clock::duration GetRewardRemainTime() override { return {}; }
    base::Task<> WatchAd(base::CancellationToken) override { co_return; }
    // Reports readiness once and does not keep the callback, so a watcher hears of no later
    // change.
    void WatchAdReadiness(monetization::AdReadiness&, std::function<void(bool)> shown) override { shown(true); }
    base::Task<> RunDailyRewardChecker(base::CancellationToken) override { co_return; }
    int GetSkipHoursAmount() override { return 1; }
    int GetTicketRewardsAmount() override { return 1; }
    bool IsEnabled() const override { return true; }
};

/// Remembers each event as "Name Key=value ...", dropping durations, which depend on the machine.
class FakeAnalytics final : public core::IAnalyticsService {
public:
    void Init() override {}
    void Dispose() override {}
    // Builds one line per event, with the parameters in the order the collection yields them. For
    // example, an event "Open" with Id 3 and then a Duration becomes "Open Id=3 Duration".
    void SendEvent(const std::string& eventName, const core::AnalyticsParameters& parameters) override {
        std::string line(eventName);
        for (const auto& [key, value] : parameters) {
            // The key stays in the line without its value, so tests can still check that a
            // duration was sent.
            if (key == "Duration") {
                line += " Duration";
                continue;
            }
            // The value's current alternative is formatted, so every type the variant can hold
            // must be one that fmt can print.
            line += " " + key + "=" + std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
        }
        events.push_back(std::move(line));
    }
    Lines events;
};

/// The real rules server over a profile kept in memory and a catalogue built in place.
class ServerFixture {
public:
    // Call it after the catalogue is filled, because the server reads its configuration while it
    // initializes. Both fakes must be set up before Initialize runs.
    void StartServer() {
        configCreator.config = catalogue.config;
        // New profiles come from the real LocalProfileManager, so tests begin with what the rules
        // themselves give a new player. The lambda keeps the fixture's address.
        profiles.create = [this](const rules::MetaConfig& config) { return builder.BuildProfile(config); };
        auto start = server.Initialize();
        // Nothing here runs frames or drains a loop, so Initialize has to complete within the call
        // itself.
        EXPECT_TRUE(start.IsDone());
        start.Result();
    }
    // Gives tests write access to the server's own profile, past the server's operations. Needs a
    // started server, since the profile pointer is dereferenced without a check.
    rules::Profile& Live() { return const_cast<rules::Profile&>(*server.Profile()); }
    std::int64_t Soft() const { return server.Profile()->currencies.At(1); }

    // Saves report success though nothing is kept, and loads find no profile, so the builder never
    // works from a stored one.
    class NoStorage final : public rules::IProfileStorage {
    public:
        base::Task<bool> SaveAsync(const rules::Profile&) override { co_return true; }
        base::Task<std::optional<rules::Profile>> LoadAsync() override { co_return std::nullopt; }
        base::Task<bool> Drop() override { co_return true; }
    };

    rules::testing::TinyCatalogue catalogue;
    rules::testing::FakeTerms terms;
    rules::testing::FakeTimeProvider time;
    rules::testing::FakeDailyRewardConfig rewards;
    rules::testing::FakeConfigCreator configCreator;
    rules::testing::FakeProfileManager profiles;
    rules::ProfileMigration migration;
    rules::StandardProfileMode mode;
    NoStorage noStorage;
    // The objects from here on take the members above as constructor arguments, so the declaration
    // order matters: the server stands last and is destroyed before what it was given.
    rules::LocalProfileManager builder{migration, mode, noStorage, time, terms};
    rules::EpisodeProgressResetter resetter;
    rules::testing::Draws draws;
    // Reads the fake time once, at construction, so time must be declared above it.
    base::ManualWallClock wallClock{base::Ticks::ToTimePoint(time.nowTicks)};
    rules::LocalServer server{profiles, configCreator, resetter, time, rewards, draws, wallClock};
};

/// An actor of the test stage that also owns a scene object, as the story's character actors do.
class SwitchableActor final : public script::IActorView, public IStageCharacterActor {
public:
    // Takes over the inner view, which does the acting and writes its own transcript lines; the
    // transcript is only referenced and must outlive the actor. Being both interfaces in one
    // object lets code that holds the IActorView reach the scene object's switch by a
    // dynamic_cast.
    SwitchableActor(std::string id, std::unique_ptr<script::IActorView> inner, script::testing::Transcript& transcript)
        : _id(std::move(id)), _inner(std::move(inner)), _transcript(transcript) {}
    base::Task<> ChangeAppearance(std::string a, script::Transition t, base::CancellationToken c) override {
        return _inner->ChangeAppearance(std::move(a), t, c);
    }
    base::Task<> ChangeVisibility(bool v, script::Transition t, base::CancellationToken c) override {
        return _inner->ChangeVisibility(v, t, c);
    }
    base::Task<> ChangePosition(script::Vector2 p, script::Transition t, base::CancellationToken c) override {
        return _inner->ChangePosition(p, t, c);
    }
    base::Task<> ChangeTint(script::Color v, script::Transition t, base::CancellationToken c) override {
        return _inner->ChangeTint(v, t, c);
    }
    base::Task<> ChangeLook(script::LookDirection v, script::Transition t, base::CancellationToken c) override {
        return _inner->ChangeLook(v, t, c);
    }
    base::Task<> ChangeBlur(double v, script::Transition t, base::CancellationToken c) override {
        return _inner->ChangeBlur(v, t, c);
    }
    // Handled here and not passed to the inner view. Repeated calls with the same value write
    // repeated lines, such as "Ava object on", so tests see redundant switches too.
    void SetSceneObjectActive(bool active) override {
        _transcript.Add(fmt::format("{} object {}", _id, active ? "on" : "off"));
    }

private:
    std::string _id;
    std::unique_ptr<script::IActorView> _inner;
    script::testing::Transcript& _transcript;
};

/// The transcript stage, whose characters own scene objects (all but those named "Prop...").
class StoryTestStage final : public script::IStage {
public:
    script::testing::TranscriptStage inner;
    script::testing::Transcript& GetTranscript() { return inner.GetTranscript(); }

    std::unique_ptr<script::IPrinterView> CreatePrinter(std::string_view name) override {
        return inner.CreatePrinter(name);
    }
    std::unique_ptr<script::ChoicePanel> CreateChoicePanel(std::string_view name) override {
        return inner.CreateChoicePanel(name);
    }
    std::unique_ptr<script::ManagedUI> CreateUI(std::string_view name) override { return inner.CreateUI(name); }
    std::unique_ptr<script::IActorView> CreateActor(script::Engine& engine, std::string_view id,
                                                    const script::ActorConfig& config) override {
        // The inner view is made first in all cases, so plain and wrapped actors pass through the
        // same transcript stage.
        auto view = inner.CreateActor(engine, id, config);
        // The prefix test is case-sensitive: "PropLamp" and any background stay plain views, while
        // "Noah" is wrapped and gains a scene object.
        if (id.starts_with("Prop") || config.kind == script::ActorConfig::Kind::Background) {
            return view;
        }
        return std::make_unique<SwitchableActor>(std::string(id), std::move(view), GetTranscript());
    }
    script::ICameraView& Camera() override { return inner.Camera(); }
    script::IAudio& Audio() override { return inner.Audio(); }
};

/// Makes engines with the game's commands on the test stage, scripts in memory and a slot folder of its own.
class TestEngineHost final : public IScriptEngineHost {
public:
    TestEngineHost() {
        std::random_device random;
        // The random suffix keeps the slot folders of test processes that run side by side apart.
        // Only the path is made here, not the folder.
        folder = std::filesystem::temp_directory_path() / fmt::format("story-test-{:x}", random());
    }
    ~TestEngineHost() override {
        // The engine goes before its save folder is deleted. The error code overload keeps a
        // failed deletion from throwing out of the destructor.
        _engine.reset();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    base::Task<> StartEngine() override {
        // Counted before the failure check, so a start that fails is counted as well.
        ++starts;
        // Fails before an engine is built, so Engine() keeps returning what it did before, which
        // is null on a first start.
        if (failStart) {
            throw std::runtime_error("the engine cannot start");
        }
        script::EngineOptions options;
        // The engine gets plain pointers to the stage and the scripts, so both must outlive it.
        options.stage = &stage;
        options.scripts = &scripts;
        options.saveFolder = folder / "slots";
        options.windows = {"EpisodeEndWindow"};
        // On a second start without DestroyEngine, the new engine is built before the assignment
        // deletes the old one, and destroys does not change.
        _engine = std::make_unique<script::Engine>(options);
        StoryCommands::Register(*_engine);
        // Connected before Start, so that faults raised during the start also reach the
        // transcript.
        _engine->Faulted.Connect(_listener, [this](const script::ScriptError::Fault& fault) {
            stage.GetTranscript().Add(fmt::format("error on line {}: {}", fault.line, fault.cause));
        });
        co_await _engine->Start();
    }
    // Null before the first start and after DestroyEngine. While Start is still pending it already
    // returns the engine.
    script::Engine* Engine() override { return _engine.get(); }
    void DestroyEngine() override {
        // Only an engine that existed is counted, so calling this twice in a row adds one. The
        // host's destructor adds nothing.
        if (_engine) {
            ++destroys;
        }
        _engine.reset();
    }

    StoryTestStage stage;
    script::testing::MemoryScripts scripts;
    std::filesystem::path folder;
    bool failStart = false;
    int starts = 0;
    int destroys = 0;

private:
    // Declared below the stage and the scripts, so that they are still there while the engine is
    // destroyed.
    std::unique_ptr<script::Engine> _engine;
    base::Listener _listener;
};

/// Advances the main frame clock in frames of 1/60 s.
inline void Frames(int count = 1) {
    // The step is rounded up: 60 frames make 1,000,000,020 ns, just past a full second. Draining
    // after each step runs the work a frame has queued before the next one begins.
    for (int i = 0; i < count; ++i) {
        base::FrameClock::Main().Advance(std::chrono::nanoseconds(16'666'667));
        base::MainLoop::Main().Drain();
    }
}

/// Lets file writes that are still under way on workers finish and report back, so that none outlives the test.
inline void FinishBackgroundWork() {
    // Counts the rounds in a row in which the loop had nothing to run; any work sets it back to
    // zero, because finished work may start more. Five quiet rounds end the wait, and 300 rounds,
    // or 4.8 s of frame time, end it in any case.
    int quiet = 0;
    for (int round = 0; round < 300 && quiet < 5; ++round) {
        base::FrameClock::Main().Advance(std::chrono::milliseconds(16));
        quiet = base::MainLoop::Main().WaitAndDrain(std::chrono::milliseconds(10)) ? 0 : quiet + 1;
    }
}

} // namespace story::testing
