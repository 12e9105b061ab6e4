#pragma once

#include "app/installers/IInstaller.h"

namespace app {

/// The asset provider and unloader, a new one for every owner.
class ProvidersInstaller final : public IInstaller {
public:
    void InstallBindings(base::Container& container) override;
};

} // namespace app
