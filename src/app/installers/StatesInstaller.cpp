#include "app/installers/StatesInstaller.h"

#include "app/RootGameInit.h"
#include "app/RootState.h"
#include "base/Container.h"
#include "core/states/GameStateMachine.h"
#include "core/states/RootStateMachine.h"

namespace app {

void StatesInstaller::InstallBindings(base::Container& container) {
    container.BindInstance<core::GameStateMachine>(std::make_shared<core::GameStateMachine>());
    // The menu, story, settings and story-choice states join here as their layers land; until then the root
    // group leaves their states out.
    container.BindInstance<core::RootStateFactories>(std::make_shared<core::RootStateFactories>());
    container.BindFactory<RootState>();
    container.BindFactory<core::RootStateMachine>();
    container.BindEager<RootGameInit>();
}

} // namespace app
