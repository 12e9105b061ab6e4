#include "app/Game.h"
#include "app/Options.h"
#include "app/QmlTypes.h"
#include "app/installers/PlatformInstaller.h"
#include "base/DurableFile.h"
#include "base/Log.h"
#include "base/Task.h"
#include "platform/assets/AssetSystem.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/Device.h"
#include "platform/scene/Window.h"

#include <QDir>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// The project's content folder, found beside the build folder that holds the program.
QString DefaultContentFolder() {
    QDir folder(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 4; ++up) {
        if (folder.exists(QStringLiteral("content/manifest.json"))) {
            return folder.filePath(QStringLiteral("content"));
        }
        folder.cdUp();
    }
    return QDir::current().filePath(QStringLiteral("content"));
}

/// SIGTERM ends the program as closing its window does: through the event loop, so that writes can finish.
int terminationPipe[2] = {-1, -1};

void OnTerminate(int) {
    const char byte = 1;
    (void)!::write(terminationPipe[1], &byte, 1);
}

void QuitOnTermination(QObject& owner) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, terminationPipe) != 0) {
        base::log::Warning("[Startup] SIGTERM will end the program at once: no signal pipe");
        return;
    }
    auto* notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, &owner);
    QObject::connect(notifier, &QSocketNotifier::activated, &owner, [] {
        char byte = 0;
        (void)!::read(terminationPipe[0], &byte, 1);
        base::log::Info("[Shutdown] asked to end");
        QCoreApplication::quit();
    });
    std::signal(SIGTERM, OnTerminate);
}

/// Saves what the window shows once the first frames have settled, then ends the program.
void SaveScreenshotAndQuit(scene::Window& window, const QString& file) {
    QTimer::singleShot(1500, &window, [&window, file] {
        const bool saved = window.Grab().save(file);
        base::log::Info("[Startup] screenshot {} {}", file.toStdString(), saved ? "saved" : "could not be saved");
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

} // namespace

int main(int argc, char* argv[]) {
    base::log::InitToStandardError();
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const auto parsed = app::ParseOptions(arguments);
    if (const auto* error = std::get_if<app::OptionsError>(&parsed)) {
        std::fprintf(stderr, "matinee: %s\n", qPrintable(error->message));
        return 2;
    }
    const auto& options = std::get<app::Options>(parsed);
    if (options.help) {
        std::fputs(qPrintable(app::OptionsHelp()), stdout);
        return 0;
    }
    scene::Window::PrepareGraphics();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("matinee"));
    app::RegisterQmlTypes();
    if (!options.dataDir.isEmpty()) {
        scene::Device::SetDataFolder(options.dataDir);
    }
    const QString contentFolder = options.contentDir.isEmpty() ? DefaultContentFolder() : options.contentDir;

    scene::Window window(contentFolder, options.windowSize);
    scene::Scene& scene = window.GetScene();
    std::shared_ptr<localization::LocalizationManager> terms =
        localization::LocalizationManager::Load(contentFolder, scene::Device::DataFolder());
    scene.SetTranslator([&terms](const QString& term, const QStringList& values) { return terms->Text(term, values); });
    QObject::connect(terms.get(), &localization::LocalizationManager::LanguageChanged, &scene,
                     &scene::Scene::RefreshTerms);
    auto assetSystem =
        std::make_shared<assets::AssetSystem>(assets::ContentManifest::Load(contentFolder), &scene.Engine());
    assetSystem->ServeSprites(scene.Engine());

    const std::filesystem::path dataFolder = scene::Device::DataFolder().toStdString();
    base::log::Info("[Startup] data folder {}", dataFolder.string());
    app::Game game;
    game.platform = app::MakeLocalPlatform(window, assetSystem, terms, dataFolder);

    QuitOnTermination(window);
    window.Show();
    window.StartTicking();
    base::Forget(app::StartGame(game));
    if (!options.screenshotFile.isEmpty()) {
        SaveScreenshotAndQuit(window, options.screenshotFile);
    }
    const int status = QGuiApplication::exec();
    // Every rule saves the whole profile as it goes; a save under way still has to reach the disk.
    if (!base::DurableFile::WaitForWrites(std::chrono::seconds(5))) {
        base::log::Error("[Shutdown] a write did not finish in time");
    }
    base::log::Info("[Shutdown] done");
    return status;
}
