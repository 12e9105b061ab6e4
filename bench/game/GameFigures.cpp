// Plays the release game as a player would and reports its figures: launch to the main menu drawn, idle processor
// share and peak memory in the menu, the tap on Play to the story's first line, the busy time of each story frame
// while lines are read (autosaves included), peak memory in the story, and the processor share while a line waits
// for its tap with two characters on stage.
//
//   game_figures --content DIR --data-dir DIR [--prepare | --screens]
//
// --prepare makes a fresh data folder ready (the first session opens the story choice, not the menu) and ends.
// --screens plays the first episode through instead of reading for a while, and reports the processor share while
// each screen that waits for the player sits still: the first answers, the dressing room and the end card.
#include "FrameMeter.h"
#include "LogWatch.h"
#include "ProcessProbe.h"
#include "app/Launch.h"
#include "base/Awaitables.h"
#include "base/Container.h"
#include "base/Log.h"
#include "base/Task.h"
#include "menus/customization/ConfirmationWindowView.h"
#include "menus/customization/SkinUIPanel.h"
#include "platform/scene/Button.h"
#include "platform/scene/Window.h"
#include "platform/script/ActorState.h"
#include "platform/script/Engine.h"
#include "platform/script/Player.h"
#include "platform/script/PrinterManager.h"
#include "platform/script/Script.h"
#include "story/IScriptEngineHost.h"
#include "story/answers/AnswerButton.h"
#include "story/answers/HiddenAnswerButton.h"
#include "story/answers/PaidAnswerButton.h"
#include "story/episode_end/EpisodeEndWindowView.h"
#include "story/stage/PrinterPanel.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto SettleTime = 1500ms; // the loading screen's fade and the first frames after it
constexpr auto IdleTime = 10s;
constexpr auto ReadingTime = 20s;
constexpr auto TapInterval = 400ms; // a quick reader: the first tap ends a line's reveal, the next moves on
constexpr auto LineTimeout = 30s;
constexpr std::size_t CharactersWhileWaiting = 2;

constexpr auto ScreenTime = 5s;
constexpr auto EpisodeTimeout = 240s;

constexpr const char* Usage = "usage: game_figures --content DIR --data-dir DIR [--prepare | --screens]\n";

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

std::size_t CharactersOnStage(script::Engine& engine) {
    std::size_t shown = 0;
    for (const std::string& id : engine.Characters().Ids()) {
        const script::ActorState* state = engine.Characters().Find(id);
        shown += state != nullptr && state->visible ? 1 : 0;
    }
    return shown;
}

/// The highest answer on screen that is neither locked nor paid for.
QQuickItem* ShownAnswer(scene::Scene& scene) {
    QQuickItem* highest = nullptr;
    for (story::AnswerButton* answer : scene.FindObjectsOfType<story::AnswerButton>()) {
        QQuickItem* item = answer->Object();
        if (qobject_cast<story::PaidAnswerButton*>(answer) != nullptr ||
            qobject_cast<story::HiddenAnswerButton*>(answer) != nullptr || item == nullptr || !item->isVisible()) {
            continue;
        }
        if (highest == nullptr || item->mapToScene({}).y() < highest->mapToScene({}).y()) {
            highest = item;
        }
    }
    return highest;
}

/// Taps the one thing the story waits for: the name window's confirmation, the first answer, or the line itself.
void TapOn(scene::Window& window) {
    QQuickWindow& native = window.Native();
    scene::Scene& scene = window.GetScene();
    for (const char* name : {"confirmName", "nextEpisode", "takeReward"}) {
        if (QQuickItem* button = scene.FindByName(QString::fromLatin1(name))) {
            Tap(native, *button);
            return;
        }
    }
    if (QQuickItem* answer = ShownAnswer(scene)) {
        Tap(native, *answer);
        return;
    }
    for (const char* name : {"dialogueBox", "narratorBox"}) {
        if (QQuickItem* box = scene.FindByName(QString::fromLatin1(name))) {
            Tap(native, *box);
            return;
        }
    }
}

template <typename View> View* ShownView(scene::Scene& scene) {
    for (View* view : scene.FindObjectsOfType<View>()) {
        if (view->Object() != nullptr && view->Object()->isVisible()) {
            return view;
        }
    }
    return nullptr;
}

scene::Button* ButtonOf(const QObject& view, const char* property) {
    return view.property(property).value<scene::Button*>();
}

/// Plays the episode through, sitting still on each waiting screen the first time it comes up and reporting the
/// processor share meanwhile; it ends at the end card.
base::Task<> MeasureScreens(scene::Window& window) {
    scene::Scene& scene = window.GetScene();
    QQuickWindow& native = window.Native();
    const auto sitStill = [](const char* figure) -> base::Task<> {
        co_await base::Delay(SettleTime);
        const bench::CpuMeter still;
        co_await base::Delay(ScreenTime);
        bench::ProcessProbe::Report(figure, still.Percent());
    };
    bool answersMeasured = false;
    bool roomMeasured = false;
    const auto until = Clock::now() + EpisodeTimeout;
    while (Clock::now() < until) {
        co_await base::Delay(TapInterval);
        if (ShownView<story::EpisodeEndWindowView>(scene) != nullptr) {
            co_await sitStill("end_card_cpu_percent");
            co_return;
        }
        if (auto* confirm = ShownView<menus::ConfirmationWindowView>(scene)) {
            Tap(native, *ButtonOf(*confirm, "confirmationButton"));
            continue;
        }
        if (auto* room = ShownView<menus::SkinUIPanel>(scene)) {
            if (!roomMeasured) {
                co_await sitStill("dressing_room_cpu_percent");
                roomMeasured = true;
            }
            Tap(native, *ButtonOf(*room, "continueButton"));
            continue;
        }
        if (QQuickItem* answer = ShownAnswer(scene)) {
            if (!answersMeasured) {
                co_await sitStill("answers_cpu_percent");
                answersMeasured = true;
            }
            Tap(native, *answer);
            continue;
        }
        TapOn(window);
    }
    base::log::Error("[Figures] the episode did not end within {} s", EpisodeTimeout.count());
}

base::Task<> Measure(app::Launch& launch, bench::LogWatch& log, bench::FrameMeter& frames, bool prepareOnly,
                     bool screens) {
    scene::Window& window = launch.Window();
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
    auto engineHost = launch.GetGame().container->Resolve<story::IScriptEngineHost>();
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
    if (screens) {
        co_await MeasureScreens(window);
        QCoreApplication::quit();
        co_return;
    }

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

    // Waiting on a line: reads on until a whole line waits for its tap with two characters on stage, then sits
    // still. The characters' breathing still needs its frames; everything else should rest.
    script::Engine* engine = engineHost->Engine();
    const auto lookUntil = Clock::now() + LineTimeout;
    bool waiting = false;
    while (engine != nullptr && !waiting && Clock::now() < lookUntil) {
        co_await base::Delay(TapInterval);
        engine = engineHost->Engine();
        if (engine == nullptr) {
            break;
        }
        const bool shown = ShowsALine(window.GetScene()) && CharactersOnStage(*engine) == CharactersWhileWaiting;
        waiting = shown && !engine->Printers().AnyRevealing();
        if (!waiting) {
            TapOn(window); // on a revealing line, shows it whole
        }
    }
    if (waiting) {
        co_await base::Delay(SettleTime);
        const bench::CpuMeter still;
        co_await base::Delay(IdleTime);
        bench::ProcessProbe::Report("story_waiting_cpu_percent", still.Percent());
    } else {
        base::log::Warning("[Figures] no line waited with {} characters on stage within {} s", CharactersWhileWaiting,
                           LineTimeout.count());
    }
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char* argv[]) {
    bench::ProcessProbe::SecondsSinceLaunch();
    base::log::InitToStandardError();
    bench::LogWatch log;
    QStringList arguments = app::Arguments(argc, argv);
    const bool prepareOnly = arguments.removeAll(QStringLiteral("--prepare")) > 0;
    const bool screens = arguments.removeAll(QStringLiteral("--screens")) > 0;
    const auto read = app::ReadOptions("game_figures", arguments, QString::fromLatin1(Usage));
    if (const int* status = std::get_if<int>(&read)) {
        return *status;
    }
    const auto& options = std::get<app::Options>(read);
    if (options.contentDir.isEmpty() || options.dataDir.isEmpty()) {
        std::fputs(Usage, stderr);
        return 2;
    }

    const auto application = app::MakeApplication(argc, argv);
    app::Launch launch(options);
    bench::FrameMeter frames(launch.Window().Native());
    launch.Window().StartTicking();
    launch.Start();
    base::Forget(Measure(launch, log, frames, prepareOnly, screens));
    return app::FinishRun(QGuiApplication::exec());
}
