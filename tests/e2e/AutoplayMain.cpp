#include "../platform/scene/LeakChecks.h"
#include "AutoplayOptions.h"
#include "FrameWallClock.h"
#include "Player.h"
#include "RoadsDriver.h"
#include "app/Launch.h"
#include "base/Log.h"
#include "base/SystemRandom.h"

#include <QSurfaceFormat>
#include <cstdio>

int main(int argc, char* argv[]) {
    base::log::InitToStandardError();
    const auto parsed = e2e::ParseAutoplayOptions(app::Arguments(argc, argv));
    if (const auto* error = std::get_if<e2e::AutoplayOptionsError>(&parsed)) {
        std::fprintf(stderr, "matinee-autoplay: %s\n", qPrintable(error->message));
        return 2;
    }
    const auto& options = std::get<e2e::AutoplayOptions>(parsed);
    if (options.game.help) {
        std::fputs(qPrintable(e2e::AutoplayHelp()), stdout);
        return 0;
    }
    if (options.roads && options.roadsSession.isEmpty()) {
        return e2e::PlayRoadSessions(argv[0], app::Arguments(argc, argv));
    }
    // Frames come as fast as they are drawn, not at the screen's refresh.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    const auto application = app::MakeApplication(argc, argv);
    int status = 0;
    try {
        // The game's own draws follow the seed and its clocks the frames, so that a seed gives the same run.
        const auto launch = app::Launch::Open(
            options.game, {.clock = std::make_shared<e2e::FrameWallClock>(std::chrono::hours(options.clockAheadHours)),
                           .random = std::make_shared<base::SystemRandom>(options.seed)});
        if (!launch) {
            return 1;
        }
        e2e::Player player(*launch, options);
        launch->Start();
        status = app::FinishRun(player.Run());
    } catch (const app::DataFolderInUse& error) {
        std::fprintf(stderr, "matinee-autoplay: %s\n", error.what());
        return 3;
    }
#ifdef MATINEE_LEAK_CHECKS
    // Checked now, while the graphics driver is still loaded: what it keeps for the whole process is reachable
    // only until the application unloads it.
    __lsan_do_leak_check();
#endif
    return status;
}
