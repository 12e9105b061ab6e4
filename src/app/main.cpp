/*
 * Turns the command line into a running game and an exit status. Options are read before the
 * application object exists, so a run that ends with them stops before it is made. After that the
 * launch opens, its window starts ticking, the launch starts, and the event loop takes over.
 */
#include "app/Launch.h"
#include "base/Log.h"
#include "platform/scene/Window.h"

#include <QTimer>
#include <cstdio>
#include <optional>

namespace {

/// Saves what the window shows once the first frames have settled, then ends the program.
void SaveScreenshotAndQuit(scene::Window& window, const QString& file) {
    // The window is the timer's context, so the callback is dropped if the window is destroyed
    // first.
    QTimer::singleShot(1500, &window, [&window, file] {
        const bool saved = window.Grab().save(file);
        base::log::Info("[Startup] screenshot {} {}", file.toStdString(), saved ? "saved" : "could not be saved");
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

} // namespace

int main(int argc, char* argv[]) {
    base::log::InitToStandardError();
    const auto read = app::ReadOptions("matinee", app::Arguments(argc, argv), app::OptionsHelp());
    if (const int* status = std::get_if<int>(&read)) {
        return *status;
    }
    const auto& options = std::get<app::Options>(read);
    const auto application = app::MakeApplication(argc, argv);
    std::unique_ptr<app::Launch> launch;
    try {
        launch = app::Launch::Open(options);
    } catch (const app::DataFolderInUse& error) {
        std::fprintf(stderr, "matinee: %s\n", error.what());
        // Status 3 tells a data folder already in use from the 1 of a launch that did not open.
        return 3;
    }
    if (!launch) {
        return 1;
    }
    app::QuitOnTermination(launch->Window());
    launch->Window().StartTicking();
    launch->Start();
    if (!options.screenshotFile.isEmpty()) {
        SaveScreenshotAndQuit(launch->Window(), options.screenshotFile);
    }
    return app::FinishRun(QGuiApplication::exec());
}
