/*
 * Takes a run from its command line to its last write. Arguments and ReadOptions come first, then
 * MakeApplication, then a Launch, whose constructor holds the data folder before it builds the
 * window, terms, assets and platform. Start sets the game going on those, and FinishRun waits for
 * writes once the event loop has ended. QuitOnTermination leads SIGTERM into that same ending.
 */
#include "app/Launch.h"

#include "app/QmlTypes.h"
#include "base/DurableFile.h"
#include "base/Log.h"
#include "base/Task.h"
#include "platform/assets/AssetSystem.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/Device.h"
#include "platform/scene/SystemFonts.h"
#include "platform/scene/Window.h"

#include <QDir>
#include <QSocketNotifier>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace app {
namespace {

/// The project's content folder, found beside the build folder that holds the program.
QString DefaultContentFolder() {
    // Looks in the program's own folder and the three above it: from /p/build/bin it tries that,
    // /p/build and then /p, where it finds /p/content. The fallback under the current directory is
    // not checked here, so a missing manifest only shows when the Launch loads it.
    QDir folder(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 4; ++up) {
        if (folder.exists(QStringLiteral("content/manifest.json"))) {
            return folder.filePath(QStringLiteral("content"));
        }
        folder.cdUp();
    }
    return QDir::current().filePath(QStringLiteral("content"));
}

/// The application object, which starts reading the system's fonts at once and lets that reading end before the
/// platform it uses goes.
class Application final : public QGuiApplication {
public:
    // The base class is built first, so the reading begins with the Qt platform already up.
    Application(int& argc, char* argv[]) : QGuiApplication(argc, argv) { scene::SystemFonts::ReadInBackground(); }
    // This body runs before the base destructor takes the platform down, which is why the wait
    // belongs here.
    ~Application() override { scene::SystemFonts::WaitForReading(); }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
};

// The handler writes to end 1 and the notifier reads end 0. They are globals because a signal
// handler is passed nothing but the signal number.
int terminationPipe[2] = {-1, -1};

// A signal can interrupt any code, so only write, which is allowed in a handler, is called here.
// Logging and quitting are left to the event loop, and the byte's value means nothing.
void OnTerminate(int) {
    const char byte = 1;
    (void)!::write(terminationPipe[1], &byte, 1);
}

} // namespace

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// An error wins over help, because parsing has to succeed first: "--help --nope" prints the error
// and gives 2, while "--help" alone gives 0.
std::variant<Options, int> ReadOptions(const char* program, const QStringList& arguments, const QString& help) {
    const auto parsed = ParseOptions(arguments);
    if (const auto* error = std::get_if<OptionsError>(&parsed)) {
        std::fprintf(stderr, "%s: %s\n", program, qPrintable(error->message));
        return 2;
    }
    const auto& options = std::get<Options>(parsed);
    if (options.help) {
        std::fputs(qPrintable(help), stdout);
        return 0;
    }
    return options;
}

// Graphics are prepared before the application object because Qt takes some of those settings only
// until it is made. The argc and argv passed in must outlive the result, as Qt keeps referring to
// them.
std::unique_ptr<QGuiApplication> MakeApplication(int& argc, char* argv[]) {
    scene::Window::PrepareGraphics();
    auto application = std::make_unique<Application>(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("matinee"));
    RegisterQmlTypes();
    return application;
}

Launch::Launch(const Options& options, Sources sources)
    : _contentFolder(options.contentDir.isEmpty() ? DefaultContentFolder() : options.contentDir) {
    // The folder has to be set before it is read back below, or the lock and the saves would go to
    // the default one.
    if (!options.dataDir.isEmpty()) {
        scene::Device::SetDataFolder(options.dataDir);
    }
    _dataFolder = scene::Device::DataFolder().toStdString();
    _lock = std::make_unique<DataFolderLock>(_dataFolder);
    // Only now, with the folder held: the temporaries of another run's writes under way are not left-overs.
    base::DurableFile::RemoveLeftTemporaries(_dataFolder);
    _window = std::make_unique<scene::Window>(_contentFolder, options.windowSize);
    scene::Scene& scene = _window->GetScene();
    // Optional so that the manifest can be loaded inside the try block and still be there after
    // it.
    std::optional<assets::ContentManifest> manifest;
    try {
        _terms = localization::LocalizationManager::Load(_contentFolder, scene::Device::DataFolder());
        manifest.emplace(assets::ContentManifest::Load(_contentFolder));
    } catch (const localization::TermsError& error) {
        // Both kinds of load error become one type, so that Open needs a single catch. The throw
        // also destroys the members made so far, which frees the data folder.
        throw ContentFolderError(error.what());
    } catch (const assets::ManifestError& error) {
        throw ContentFolderError(error.what());
    }
    // The function holds its own share of the terms, so they live as long as the scene keeps it.
    scene.SetTranslator(
        [terms = _terms](const QString& term, const QStringList& values) { return terms->Text(term, values); });
    QObject::connect(_terms.get(), &localization::LocalizationManager::LanguageChanged, &scene,
                     &scene::Scene::RefreshTerms);
    auto assetSystem = std::make_shared<assets::AssetSystem>(std::move(*manifest), &scene.Engine());
    assetSystem->ServeSprites(scene.Engine());
    base::log::Info("[Startup] data folder {}", _dataFolder.string());
    _game.platform = MakeLocalPlatform(*_window, std::move(assetSystem), _terms, _dataFolder, std::move(sources));
}

Launch::~Launch() = default;

// Only a content error turns into null. DataFolderInUse passes through, and the caller has to
// handle it.
std::unique_ptr<Launch> Launch::Open(const Options& options, Sources sources) {
    try {
        return std::make_unique<Launch>(options, std::move(sources));
    } catch (const ContentFolderError& error) {
        base::log::Error("[Startup] the game cannot start: {}", error.what());
        return nullptr;
    }
}

void Launch::Start() {
    // The start goes on after this returns and works on _game by reference, so the Launch must
    // stay alive while frames are still advancing it.
    base::Forget(StartGame(_game));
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
    // Installed last, so that a signal never finds the pipe unmade or without its reader.
    std::signal(SIGTERM, OnTerminate);
}

// Call it after the event loop has ended. A write that takes over five seconds is logged, but the
// status stays as given.
int FinishRun(int status) {
    // Every rule saves the whole profile as it goes; a save under way still has to reach the disk.
    if (!base::DurableFile::WaitForWrites(std::chrono::seconds(5))) {
        base::log::Error("[Shutdown] a write did not finish in time");
    }
    base::log::Info("[Shutdown] done");
    return status;
}

} // namespace app
