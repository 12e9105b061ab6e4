/*
 * Binds one existing loading view under both its class and its interface, so either lookup reaches
 * the same object.
 */
#include "app/installers/LoaderInstaller.h"

#include "base/Container.h"
#include "core/loading/LoadingView.h"

namespace app {

void LoaderInstaller::InstallBindings(base::Container& container) {
    container.BindInstance<core::LoadingView>(_startLoadingView);
    container.BindInstance<core::ILoadingView>(std::shared_ptr<core::ILoadingView>(_startLoadingView));
}

} // namespace app
