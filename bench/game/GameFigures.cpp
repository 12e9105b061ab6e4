// Plays the release game as a player would and reports its figures: launch to the main menu drawn, idle processor
// share and peak memory in the menu, the tap on Play to the story's first line, the busy time of each story frame
// while lines are read (autosaves included), and peak memory in the story.
//
//   game_figures --content DIR --data-dir DIR [--prepare]
//
// --prepare makes a fresh data folder ready (the first session opens the story choice, not the menu) and ends.
#include "FrameMeter.h"
#include "LogWatch.h"
#include "ProcessProbe.h"
#include "app/Game.h"
#include "app/Options.h"
#include "app/QmlTypes.h"
#include "app/installers/PlatformInstaller.h"
#include "base/Awaitables.h"
#include "base/Container.h"
#include "base/DurableFile.h"
#include "base/Log.h"
#include "base/Task.h"
#include "platform/assets/AssetSystem.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/Device.h"
#include "platform/scene/Window.h"
#include "platform/script/Engine.h"
#include "platform/script/Player.h"
#include "platform/script/Script.h"
#include "story/IScriptEngineHost.h"
#include "story/stage/PrinterPanel.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto SettleTime = 1500ms; // the loading screen's fade and the first frames after it
constexpr auto IdleTime = 10s;
constexpr auto ReadingTime = 20s;
constexpr auto TapInterval = 400ms; // a quick reader: the first tap ends a line's reveal, the next moves on
constexpr auto LineTimeout = 30s;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

void Tap(QQuickWindow& window, const QQuickItem& item) {
    const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

bool ShowsALine(scene::Scene& scene) {
    for (story::PrinterPanel* printer : scene.FindObjectsOfType<story::PrinterPanel>()) {
        if (printer->IsInteractable()) {
            return true;
        }
    }
    return false;
}

/// The part of a script step that the script itself asks to take: a stage change's "time:" that the player waits
/// for, or "@wait SECONDS". Zero for every other step.
double ScriptedSeconds(const script::Item& item) {
    if (item.kind != script::Item::Kind::Command) {
        return 0;
    }
    const script::Argument* wait = item.FindArgument("wait");
    if (wait != nullptr && wait->value.LiteralText() == "false") {
        return 0;
    }
    const script::Argument* time = item.FindArgument(item.command == "wait" ? "" : "time");
    if (time == nullptr) {
        return 0;
    }
    try {
        return std::stod(time->value.LiteralText());
    } catch (const std::exception&) {
        return 0; // "@wait input" and the like wait for the reader
    }
}

/// Adds up the scripted time of the steps the story's player finishes: of each step, as much of its elapsed time
/// as its script asked for.
class ScriptedTime : public base::Listener {
public:
    void Watch(script::Player& player, Clock::time_point start) {
        _stepStart = start;
        player.CommandExecuted.Connect(*this, [this](const script::Script&, const script::Item& item) {
            const auto now = Clock::now();
            _scripted += std::min(Seconds(now - _stepStart), ScriptedSeconds(item));
            _stepStart = now;
        });
    }
    double Total() const { return _scripted; }

private:
    Clock::time_point _stepStart;
    double _scripted = 0;
};

/// One run of the game, started as the program starts it.
struct Run {
    QString contentFolder;
    std::unique_ptr<scene::Window> window;
    std::shared_ptr<localization::LocalizationManager> terms;
    app::Game game;
};

/// Taps the one thing the story waits for: the name window's confirmation, the first answer, or the line itself.
void TapOn(scene::Window& window) {
    QQuickWindow& native = window.Native();
    const scene::Scene& scene = window.GetScene();
    for (const char* name : {"confirmName", "nextEpisode", "takeReward"}) {
        if (QQuickItem* button = scene.FindByName(QString::fromLatin1(name))) {
            Tap(native, *button);
            return;
        }
    }
    if (QQuickItem* answers = scene.FindByName(QStringLiteral("answers"))) {
        for (QQuickItem* answer : answers->childItems()) {
            if (answer->isVisible() && answer->width() > 0) {
                Tap(native, *answer);
                return;
            }
        }
    }
    for (const char* name : {"dialogueBox", "narratorBox"}) {
        if (QQuickItem* box = scene.FindByName(QString::fromLatin1(name))) {
            Tap(native, *box);
            return;
        }
    }
}

base::Task<> Measure(Run& run, bench::LogWatch& log, bench::FrameMeter& frames, bool prepareOnly) {
    scene::Window& window = *run.window;
    QQuickWindow& native = window.Native();

    // Launch: the first frame drawn once the menu's entry has ended and the start-up screen begins to fade.
    co_await base::WaitUntil([&] { return log.Seen("[RootState:Activate] end").has_value(); });
    const auto entered = *log.Seen("[RootState:Activate] end");
    co_await base::WaitUntil([&] { return frames.LastShown() > entered; });
    bench::ProcessProbe::Report("launch_s",
                                bench::ProcessProbe::SecondsSinceLaunch() - Seconds(Clock::now() - frames.LastShown()));
    if (prepareOnly) {
        QCoreApplication::quit();
        co_return;
    }

    co_await base::Delay(SettleTime);
    QQuickItem* play = window.GetScene().FindByName(QStringLiteral("playButton"));
    if (play == nullptr) {
        base::log::Error("[Figures] the main menu shows no play button");
        QCoreApplication::exit(1);
        co_return;
    }
    const bench::CpuMeter idle;
    co_await base::Delay(IdleTime);
    bench::ProcessProbe::Report("menu_idle_cpu_percent", idle.Percent());
    bench::ProcessProbe::Report("menu_peak_memory_mb", bench::ProcessProbe::PeakMemoryMegabytes());

    // Tap on Play to the first frame that shows a line.
    std::optional<Clock::time_point> lineShown;
    ScriptedTime scripted;
    bool watchingScript = false;
    auto watchLine = QObject::connect(&native, &QQuickWindow::frameSwapped, &native, [&] {
        if (!lineShown && ShowsALine(window.GetScene())) {
            lineShown = Clock::now();
        }
    });
    auto engineHost = run.game.container->Resolve<story::IScriptEngineHost>();
    const auto tapped = Clock::now();
    Tap(native, *play);
    const auto deadline = tapped + LineTimeout;
    co_await base::WaitUntil([&] {
        if (!watchingScript && engineHost->Engine() != nullptr) {
            // The engine is made before the script starts, so no step ends before this.
            scripted.Watch(engineHost->Engine()->MainPlayer(), Clock::now());
            watchingScript = true;
        }
        return lineShown.has_value() || Clock::now() > deadline;
    });
    QObject::disconnect(watchLine);
    if (!lineShown) {
        base::log::Error("[Figures] no line showed within {} s of the tap on Play", LineTimeout.count());
        QCoreApplication::exit(1);
        co_return;
    }
    const double toLine = Seconds(*lineShown - tapped);
    bench::ProcessProbe::Report("play_to_line_as_played_s", toLine);
    bench::ProcessProbe::Report("play_to_line_scripted_s", scripted.Total());
    bench::ProcessProbe::Report("play_to_line_s", toLine - scripted.Total());

    // Reading: a line every few hundred milliseconds, each wait for a tap saving the game.
    frames.StartRecording();
    const auto readUntil = Clock::now() + ReadingTime;
    while (Clock::now() < readUntil) {
        co_await base::Delay(TapInterval);
        TapOn(window);
    }
    frames.StopRecording();
    bench::ProcessProbe::Report("story_frames", static_cast<double>(frames.FrameMilliseconds().size()));
    bench::ProcessProbe::Report("story_frame_p99_ms", bench::FrameMeter::Percentile(frames.FrameMilliseconds(), 0.99));
    bench::ProcessProbe::Report("story_peak_memory_mb", bench::ProcessProbe::PeakMemoryMegabytes());
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char* argv[]) {
    bench::ProcessProbe::SecondsSinceLaunch();
    base::log::InitToStandardError();
    bench::LogWatch log;
    QStringList arguments;
    bool prepareOnly = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--prepare")) {
            prepareOnly = true;
        } else {
            arguments << argument;
        }
    }
    const auto parsed = app::ParseOptions(arguments);
    if (const auto* error = std::get_if<app::OptionsError>(&parsed)) {
        std::fprintf(stderr, "game_figures: %s\n", qPrintable(error->message));
        return 2;
    }
    const auto& options = std::get<app::Options>(parsed);
    if (options.contentDir.isEmpty()) {
        std::fprintf(stderr, "usage: game_figures --content DIR --data-dir DIR [--prepare]\n");
        return 2;
    }

    scene::Window::PrepareGraphics();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("matinee"));
    app::RegisterQmlTypes();
    if (!options.dataDir.isEmpty()) {
        scene::Device::SetDataFolder(options.dataDir);
    }
    Run run;
    run.contentFolder = options.contentDir;
    run.window = std::make_unique<scene::Window>(run.contentFolder, options.windowSize);
    scene::Scene& scene = run.window->GetScene();
    run.terms = localization::LocalizationManager::Load(run.contentFolder, scene::Device::DataFolder());
    scene.SetTranslator(
        [&run](const QString& term, const QStringList& values) { return run.terms->Text(term, values); });
    auto assetSystem =
        std::make_shared<assets::AssetSystem>(assets::ContentManifest::Load(run.contentFolder), &scene.Engine());
    assetSystem->ServeSprites(scene.Engine());
    run.game.platform =
        app::MakeLocalPlatform(*run.window, assetSystem, run.terms, scene::Device::DataFolder().toStdString());

    bench::FrameMeter frames(run.window->Native());
    run.window->Show();
    run.window->StartTicking();
    base::Forget(app::StartGame(run.game));
    base::Forget(Measure(run, log, frames, prepareOnly));
    const int status = QGuiApplication::exec();
    base::DurableFile::WaitForWrites(std::chrono::seconds(5));
    return status;
}
