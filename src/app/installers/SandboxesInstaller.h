#pragma once

#include "app/installers/IInstaller.h"

#include <string>

namespace app {

/// Binds the local stand-ins of the outside services that need the scene: the in-app store with its purchase
/// sheet, the ad network with its full-screen card, the game-wide sound pause and the ad network's settings. The
/// settings come from the game's settings file.
class SandboxesInstaller final : public IInstaller {
public:
    explicit SandboxesInstaller(std::string settingsText) : _settingsText(std::move(settingsText)) {}
    void InstallBindings(base::Container& container) override;

private:
    std::string _settingsText;
};

} // namespace app
