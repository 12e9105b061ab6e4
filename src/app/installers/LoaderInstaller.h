#pragma once

#include "app/installers/IInstaller.h"

#include <memory>

namespace core {
class LoadingView;
}

namespace app {

/// Binds the start-up loading view that already sits in the scene.
class LoaderInstaller final : public IInstaller {
public:
    explicit LoaderInstaller(std::shared_ptr<core::LoadingView> startLoadingView)
        : _startLoadingView(std::move(startLoadingView)) {}
    void InstallBindings(base::Container& container) override;

private:
    std::shared_ptr<core::LoadingView> _startLoadingView;
};

} // namespace app
