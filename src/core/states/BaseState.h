#pragma once

#include "base/LifetimeBound.h"
#include "base/Task.h"
#include "core/states/GameStateMachine.h"
#include "core/states/IState.h"
#include "core/states/IStateRequest.h"
#include "core/states/StateID.h"

#include <memory>

namespace core {

class IAssetUnloader;

/// The base of every state: each step completes at once unless overridden, and the exit releases everything
/// that the state recorded in its own asset unloader.
class BaseState : public IState, public base::LifetimeBound {
public:
    BaseState();
    ~BaseState() override;

    base::Task<> Activate() override;
    base::Task<> Deactivate() override;
    /// Hands the request to OnEntry; states override that, not this.
    base::Task<> Entry(StateRequestPtr request) final;
    base::Task<> EmptyEntry() override;
    base::Task<> Exit() override;

    /// Configures `id` with this state's activation, deactivation, entry and exit; the caller adds the permits.
    GameStateMachine::Configuration& MakeDefaultConfig(GameStateMachine& machine, StateID id);
    GameStateMachine::Configuration& MakeDefaultConfig(GameStateMachine& machine, StateID id, StateID parent);

protected:
    /// For a state that is handed its unloader rather than making its own.
    explicit BaseState(std::unique_ptr<IAssetUnloader> resource);

    virtual base::Task<> OnEntry(StateRequestPtr request);

    /// What the state loaded and instantiated; released at every exit and reused by the next entry.
    std::unique_ptr<IAssetUnloader> _resource;
};

} // namespace core
