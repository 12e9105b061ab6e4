#pragma once

#include "app/RootState.h"
#include "base/Container.h"
#include "core/states/GameStateMachine.h"

#include <memory>

namespace app {

/// The first object the container makes: it puts the state Root on the shared machine and starts the machine,
/// whose activation of Root is the start-up.
class RootGameInit final {
public:
    using Inject = base::Deps<core::GameStateMachine, base::Factory<RootState>>;

    /// Starts the activation without waiting for it; it runs at once up to its first wait, and a failure is logged.
    RootGameInit(std::shared_ptr<core::GameStateMachine> stateMachine, base::Factory<RootState> rootStateFactory);

    RootState& Root() const { return *_rootState; }

private:
    std::shared_ptr<core::GameStateMachine> _stateMachine;
    base::Factory<RootState> _rootStateFactory;
    std::shared_ptr<RootState> _rootState;
};

} // namespace app
