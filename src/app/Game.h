#pragma once

#include "app/installers/PlatformInstaller.h"
#include "base/Task.h"

#include <filesystem>
#include <memory>

namespace base {
class Container;
}

namespace core {
class LoadingView;
class SceneContext;
} // namespace core

namespace app {

/// The game's scene: the container with everything it made, and the holder through which the script engine's
/// objects reach it.
struct Game {
    Game();
    ~Game();
    Game(Game&&) noexcept;
    Game& operator=(Game&&) noexcept;

    Platform platform;
    std::unique_ptr<base::Container> container;
    std::unique_ptr<core::SceneContext> context;
};

/// The clocks and random numbers that a run draws on; the system's where none is given.
struct Sources {
    std::shared_ptr<base::IWallClock> clock;
    std::shared_ptr<base::IRandom> random;
};

/// The platform of a run on this machine: the clocks and random numbers, and the local sandboxes of the backend and
/// of the device's notifications under the data folder. The sandboxes keep the clocks alive, since work of theirs
/// may still be under way when the rest of the game has gone.
Platform MakeLocalPlatform(scene::Window& window, std::shared_ptr<assets::AssetSystem> assets,
                           std::shared_ptr<localization::LocalizationManager> terms,
                           const std::filesystem::path& dataFolder, Sources sources = {});

/// Puts the start-up loading screen on top of everything; it stays until the start-up hides it.
base::Task<core::LoadingView*> ShowStartupView(assets::AssetSystem& assetSystem, scene::Window& window);

/// Shows the start-up view and then the window, fills the container and starts it; its first eager object starts
/// the game.
base::Task<> StartGame(Game& game);

} // namespace app
