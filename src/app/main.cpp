#include "app/Options.h"
#include "base/Log.h"
#include "base/Task.h"
#include "core/loading/LoadingTypes.h"
#include "core/loading/LoadingView.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/Template.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/Device.h"
#include "platform/scene/QmlTypes.h"
#include "platform/scene/Window.h"

#include <QDir>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <memory>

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

/// Puts the start-up loading screen on top of everything; it stays until the start-up hides it.
base::Task<> ShowStartupView(assets::AssetSystem& assetSystem, scene::Window& window) {
    auto canvasTemplate = std::static_pointer_cast<assets::Template>(
        co_await assetSystem.LoadAsync("LoaderCanvas", assets::AssetKind::Template));
    auto screenTemplate = std::static_pointer_cast<assets::Template>(
        co_await assetSystem.LoadAsync("LoadingScreen", assets::AssetKind::Template));
    scene::Scene& scene = window.GetScene();
    QQuickItem* canvas = scene.Instantiate(canvasTemplate->Component(), nullptr);
    window.GetCanvas().Place(canvas, scene::Layer::Loading);
    QQuickItem* screen = scene.Instantiate(screenTemplate->Component(), canvas);
    if (auto* view = screen->findChild<core::LoadingView*>()) {
        view->Show();
    }
    base::log::Info("[Startup] loading screen shown");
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
    scene::QmlTypes::Register();
    core::LoadingTypes::Register();
    if (!options.dataDir.isEmpty()) {
        scene::Device::SetDataFolder(options.dataDir);
    }
    const QString contentFolder = options.contentDir.isEmpty() ? DefaultContentFolder() : options.contentDir;

    scene::Window window(contentFolder, options.windowSize);
    scene::Scene& scene = window.GetScene();
    const auto terms = localization::LocalizationManager::Load(contentFolder, scene::Device::DataFolder());
    scene.SetTranslator([&terms](const QString& term, const QStringList& values) { return terms->Text(term, values); });
    QObject::connect(terms.get(), &localization::LocalizationManager::LanguageChanged, &scene,
                     &scene::Scene::RefreshTerms);
    assets::AssetSystem assetSystem(assets::ContentManifest::Load(contentFolder), &scene.Engine());
    assetSystem.ServeSprites(scene.Engine());

    window.Show();
    window.StartTicking();
    base::Forget(ShowStartupView(assetSystem, window));
    if (!options.screenshotFile.isEmpty()) {
        SaveScreenshotAndQuit(window, options.screenshotFile);
    }
    return QGuiApplication::exec();
}
