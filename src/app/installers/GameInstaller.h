#pragma once

#include "app/installers/IInstaller.h"

namespace app {

/// The game's services: installs the providers and the states first, then binds the rules server, the profile,
/// the session, the backend adapters, analytics and notifications.
class GameInstaller final : public IInstaller {
public:
    void InstallBindings(base::Container& container) override;
};

} // namespace app
