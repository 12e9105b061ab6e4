/*
 * Wraps a group's hooks around the callbacks of its states and registers them on the shared
 * GameStateMachine. Configuring a state adds its id to _states, and the transition hook looks a
 * destination up there to decide whether to run OnInternalTransition. The callbacks hold plain
 * references to the group and its states, so both must outlive their use by the machine.
 */
#include "core/states/StateMachineBase.h"

#include "core/assets/AssetUnloader.h"
#include "core/assets/IAssetUnloader.h"

#include <algorithm>

namespace core {

StateMachineBase::StateMachineBase(std::shared_ptr<GameStateMachine> stateMachine)
    : StateMachineBase(std::move(stateMachine), std::make_unique<AssetUnloader>()) {}

// _stateMachine is declared before _transitionHook and so is set first; the hook is registered
// through it, which means the pointer must not be null.
StateMachineBase::StateMachineBase(std::shared_ptr<GameStateMachine> stateMachine,
                                   std::unique_ptr<IAssetUnloader> resource)
    : _stateMachine(std::move(stateMachine)), _resource(std::move(resource)),
      _transitionHook(_stateMachine->OnTransitionStarted(
          [this](GameStateMachine::TransitionType transition) { return OnTransitionAction(transition); })) {}

StateMachineBase::~StateMachineBase() {
    // The machine is shared and may live on, and the hook holds this.
    _stateMachine->RemoveTransitionHook(_transitionHook);
}

base::Task<> StateMachineBase::OnInternalTransition() {
    co_return;
}

base::Task<> StateMachineBase::Initialize() {
    co_return;
}

base::Task<> StateMachineBase::Deinitialize() {
    _resource->Dispose();
    co_return;
}

base::Task<> StateMachineBase::OnPreActivate() {
    co_return;
}

base::Task<> StateMachineBase::OnPreDeactivate() {
    co_return;
}

base::Task<> StateMachineBase::OnPreEntry() {
    co_return;
}

base::Task<> StateMachineBase::OnPostEntry() {
    co_return;
}

base::Task<> StateMachineBase::OnPreExit() {
    co_return;
}

base::Task<> StateMachineBase::OnPostExit() {
    co_return;
}

base::Task<> StateMachineBase::OnTransitionAction(GameStateMachine::TransitionType transition) {
    // Only the destination counts: in a group that holds just Settings, going from Root to
    // Settings runs the hook, going from Settings to Root does not.
    if (std::find(_states.begin(), _states.end(), transition.Destination) != _states.end()) {
        co_await OnInternalTransition();
    }
}

GameStateMachine::Configuration& StateMachineBase::ConfigureStateWithTrigger(StateID id, IState& state,
                                                                             StateTrigger trigger) {
    const auto requestTrigger = _stateMachine->SetTriggerParameter<StateRequestPtr>(trigger);
    return ConfigureState(id, state, requestTrigger);
}

GameStateMachine::Configuration& StateMachineBase::DefaultConfigureState(StateID id, IState& state) {
    return ConfigureState(id, state, std::nullopt);
}

GameStateMachine::Configuration&
StateMachineBase::ConfigureState(StateID id, IState& state, std::optional<GameStateMachine::RequestTrigger> trigger) {
    _states.push_back(id);
    auto& configuration = _stateMachine->Configure(id).SubstateOf(ParentState());
    configuration.OnActivate([this] { return OnPreActivate(); }).OnActivate([&state] { return state.Activate(); });
    configuration.OnDeactivate([this] { return OnPreDeactivate(); }).OnDeactivate([&state] {
        return state.Deactivate();
    });
    // Callbacks are added in the order they are to run. EmptyEntry is added without a trigger, so
    // it runs on an entry by the state's trigger too, before Entry.
    configuration.OnEntry([this] { return OnPreEntry(); }).OnEntry([&state] { return state.EmptyEntry(); });
    if (trigger) {
        configuration.OnEntryFrom(*trigger, [&state](const std::optional<StateRequestPtr>& request) {
            // A trigger fired without a request still calls Entry, with a null pointer.
            return state.Entry(request.value_or(nullptr));
        });
    }
    configuration.OnEntry([this] { return OnPostEntry(); });
    configuration.OnExit([this] { return OnPreExit(); }).OnExit([&state] { return state.Exit(); }).OnExit([this] {
        return OnPostExit();
    });
    return configuration;
}

} // namespace core
