#pragma once

#include "app/installers/IInstaller.h"

namespace app {

/// The shared state machine, the factories of the states and of the root group, and the start-up's first object.
class StatesInstaller final : public IInstaller {
public:
    void InstallBindings(base::Container& container) override;
};

} // namespace app
