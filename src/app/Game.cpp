#include "app/Game.h"

#include "app/WindowApplicationSettings.h"
#include "app/installers/GameInstaller.h"
#include "app/installers/LoaderInstaller.h"
#include "app/installers/SandboxesInstaller.h"
#include "base/Container.h"
#include "base/Log.h"
#include "base/SystemRandom.h"
#include "base/SystemWallClock.h"
#include "core/loading/LoadingView.h"
#include "core/session/SceneContext.h"
#include "core/session/SettingsText.h"
#include "menus/choose_story/ChooseStoryState.h"
#include "menus/main_menu/RootMenuState.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/Template.h"
#include "platform/backend/SandboxBackend.h"
#include "platform/notifications/SandboxNotifications.h"
#include "platform/scene/Window.h"

#include <QFile>
#include <exception>
#include <stdexcept>

namespace app {

namespace {

/// The settings file is small and every service made at the start needs it, so it is read at once. Empty when it
/// cannot be read; the installers then say what is missing.
std::string ReadSettings(const assets::AssetSystem& assets) {
    const assets::ManifestEntry* entry = assets.Manifest().Find(core::SettingsText::Address);
    if (entry == nullptr) {
        base::log::Error("[Startup] the content manifest has no settings file ({})", core::SettingsText::Address);
        return {};
    }
    QFile file(assets.Manifest().FilePath(*entry));
    if (!file.open(QIODevice::ReadOnly)) {
        base::log::Error("[Startup] the settings file {} cannot be read", file.fileName().toStdString());
        return {};
    }
    return file.readAll().toStdString();
}

} // namespace

Game::Game() = default;
Game::~Game() {
    // The holder refers to the container, so it goes first.
    context.reset();
    container.reset();
}
Game::Game(Game&&) noexcept = default;
Game& Game::operator=(Game&&) noexcept = default;

Platform MakeLocalPlatform(scene::Window& window, std::shared_ptr<assets::AssetSystem> assets,
                           std::shared_ptr<localization::LocalizationManager> terms,
                           const std::filesystem::path& dataFolder, Sources sources) {
    std::shared_ptr<base::IWallClock> clock =
        sources.clock ? std::move(sources.clock) : std::make_shared<base::SystemWallClock>();
    std::shared_ptr<base::IRandom> random =
        sources.random ? std::move(sources.random) : std::make_shared<base::SystemRandom>();
    std::shared_ptr<backend::SandboxBackend> backend(
        new backend::SandboxBackend(dataFolder / "backend", *clock, *random),
        [clock, random](backend::SandboxBackend* made) { delete made; });
    std::shared_ptr<notifications::SandboxNotifications> notifications(
        new notifications::SandboxNotifications(dataFolder / "notifications.json", *clock),
        [clock](notifications::SandboxNotifications* made) { delete made; });
    std::string settings = ReadSettings(*assets);
    return Platform{
        .window = std::shared_ptr<scene::Window>(std::shared_ptr<scene::Window>(), &window),
        .assets = std::move(assets),
        .terms = std::move(terms),
        .clock = clock,
        .random = random,
        .backend = std::move(backend),
        .notifications = std::move(notifications),
        .application = std::make_shared<WindowApplicationSettings>(window),
        .dataFolder = {dataFolder},
        .settingsText = std::move(settings),
    };
}

base::Task<core::LoadingView*> ShowStartupView(assets::AssetSystem& assetSystem, scene::Window& window) {
    // Both templates load side by side: the screen needs the two.
    auto canvasLoad = assetSystem.LoadAsync("LoaderCanvas", assets::AssetKind::Template);
    auto screenLoad = assetSystem.LoadAsync("LoadingScreen", assets::AssetKind::Template);
    // The screen that follows, whichever the session opens, compiles while this one is made and drawn, instead of
    // after it while the player waits.
    assetSystem.Prepare(menus::RootMenuState::TemplateAddress);
    assetSystem.Prepare(menus::ChooseStoryState::TemplateAddress);
    auto canvasTemplate = std::static_pointer_cast<assets::Template>(co_await std::move(canvasLoad));
    auto screenTemplate = std::static_pointer_cast<assets::Template>(co_await std::move(screenLoad));
    scene::Scene& scene = window.GetScene();
    QQuickItem* canvas = scene.Instantiate(canvasTemplate->Component(), nullptr);
    window.GetCanvas().Place(canvas, scene::Layer::Loading);
    QQuickItem* screen = scene.Instantiate(screenTemplate->Component(), canvas);
    auto* view = screen->findChild<core::LoadingView*>();
    if (view == nullptr) {
        throw std::runtime_error("the template LoadingScreen holds no LoadingView");
    }
    view->Show();
    base::log::Info("[Startup] loading screen shown");
    co_return view;
}

base::Task<> StartGame(Game& game) {
    core::LoadingView* view = nullptr;
    std::exception_ptr notShown;
    try {
        view = co_await ShowStartupView(*game.platform.assets, *game.platform.window);
    } catch (...) {
        notShown = std::current_exception();
    }
    // Shown only now, so that its first frame is the start-up screen: shown before, the window would first draw
    // its empty background, and the start-up screen would wait for that frame. Without a start-up screen it still
    // shows, as it did before.
    game.platform.window->Show();
    if (notShown) {
        std::rethrow_exception(notShown);
    }
    game.container = std::make_unique<base::Container>();
    base::Container& container = *game.container;
    try {
        if (const auto* settings = game.platform.assets->Manifest().Find(core::SettingsText::Address)) {
            core::SettingsText::Check(game.platform.settingsText, settings->file);
        }
        PlatformInstaller(game.platform).InstallBindings(container);
        SandboxesInstaller(game.platform.settingsText).InstallBindings(container);
        GameInstaller().InstallBindings(container);
        // The view belongs to the scene, which outlives the container.
        LoaderInstaller(std::shared_ptr<core::LoadingView>(std::shared_ptr<core::LoadingView>(), view))
            .InstallBindings(container);
        game.context = std::make_unique<core::SceneContext>(container);
        container.Start();
    } catch (const std::exception& error) {
        // The player would otherwise look at a loading screen for ever.
        base::log::Error("[Startup] the game cannot be put together: {}", error.what());
        view->ShowStartFailure(core::StartFailure::ContentTerm);
    }
}

} // namespace app
