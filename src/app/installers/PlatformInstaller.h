#pragma once

#include "app/installers/IInstaller.h"

#include <filesystem>
#include <memory>
#include <string>

namespace assets {
class AssetSystem;
}
namespace backend {
class SandboxBackend;
}
namespace base {
class IRandom;
class IWallClock;
} // namespace base
namespace localization {
class LocalizationManager;
}
namespace notifications {
class ILocalNotifications;
}
namespace scene {
class Window;
}

namespace app {

class IApplicationSettings;

/// Where the profile and the other files of the game live.
struct DataFolder {
    std::filesystem::path path;
};

/// What the game stands on, made by the program before the scene's installers run: the window, the assets, the
/// terms, the clocks, the backend and the device's notifications.
struct Platform {
    std::shared_ptr<scene::Window> window;
    std::shared_ptr<assets::AssetSystem> assets;
    std::shared_ptr<localization::LocalizationManager> terms;
    std::shared_ptr<base::IWallClock> clock;
    std::shared_ptr<base::IRandom> random;
    std::shared_ptr<backend::SandboxBackend> backend;
    std::shared_ptr<notifications::ILocalNotifications> notifications;
    std::shared_ptr<IApplicationSettings> application;
    DataFolder dataFolder;
    /// The game's settings file: the outside services' keys and addresses, the sandboxes' tuning.
    std::string settingsText;
};

/// Binds the platform's existing instances and the rules' views of them (terms, text assets).
class PlatformInstaller final : public IInstaller {
public:
    explicit PlatformInstaller(Platform platform) : _platform(std::move(platform)) {}
    void InstallBindings(base::Container& container) override;

private:
    Platform _platform;
};

} // namespace app
