#pragma once

#include "base/LifetimeBound.h"
#include "base/Task.h"
#include "core/states/GameStateMachine.h"
#include "core/states/IState.h"
#include "core/states/StateID.h"
#include "core/states/StateTrigger.h"

#include <memory>
#include <optional>
#include <vector>

namespace core {

class IAssetUnloader;

/// A group of sub-states under one parent state: it wraps its hooks around each sub-state's actions and is told
/// at the start of every transition into one of its states.
///
/// Per sub-state, in order: activation OnPreActivate, Activate; deactivation OnPreDeactivate, Deactivate;
/// entry OnPreEntry, EmptyEntry, Entry (only through the state's trigger), OnPostEntry; exit OnPreExit, Exit,
/// OnPostExit. Every hook completes at once unless overridden.
class StateMachineBase : public base::LifetimeBound {
public:
    virtual ~StateMachineBase();

    /// The state that the group's states are sub-states of.
    virtual StateID ParentState() const = 0;

    virtual base::Task<> Initialize();
    /// Releases what the group itself recorded.
    virtual base::Task<> Deinitialize();
    virtual base::Task<> OnPreActivate();
    virtual base::Task<> OnPreDeactivate();
    virtual base::Task<> OnPreEntry();
    virtual base::Task<> OnPostEntry();
    virtual base::Task<> OnPreExit();
    virtual base::Task<> OnPostExit();

protected:
    explicit StateMachineBase(std::shared_ptr<GameStateMachine> stateMachine);
    /// For a group that is handed its unloader rather than making its own.
    StateMachineBase(std::shared_ptr<GameStateMachine> stateMachine, std::unique_ptr<IAssetUnloader> resource);

    /// Runs first in every transition whose destination is one of the group's states.
    virtual base::Task<> OnInternalTransition();

    /// Adds `id` to the group, entered by `trigger`, which carries the request that the state's Entry receives.
    GameStateMachine::Configuration& ConfigureStateWithTrigger(StateID id, IState& state, StateTrigger trigger);
    /// Adds `id` to the group without a request-carrying entry.
    GameStateMachine::Configuration& DefaultConfigureState(StateID id, IState& state);

    std::shared_ptr<GameStateMachine> _stateMachine;
    std::unique_ptr<IAssetUnloader> _resource;
    /// The group's states, in the order they were configured.
    std::vector<StateID> _states;

private:
    base::Task<> OnTransitionAction(GameStateMachine::TransitionType transition);
    GameStateMachine::Configuration& ConfigureState(StateID id, IState& state,
                                                    std::optional<GameStateMachine::RequestTrigger> trigger);

    GameStateMachine::HookId _transitionHook;
};

} // namespace core
