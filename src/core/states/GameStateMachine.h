#pragma once

#include "core/states/IStateRequest.h"
#include "core/states/StateID.h"
#include "core/states/StateTrigger.h"
#include "platform/statemachine/StateMachine.h"

namespace core {

/// The one state machine of the game, starting in Root; every state change is a trigger fired on it.
class GameStateMachine final : public statemachine::StateMachine<StateID, StateTrigger> {
public:
    using Base = statemachine::StateMachine<StateID, StateTrigger>;
    /// A trigger that carries a request into its state.
    using RequestTrigger = statemachine::TriggerWithParameter<StateTrigger, StateRequestPtr>;

    GameStateMachine() : Base(StateID::Root) {}

    /// Completes when the transition and all queued behind it have run, or at once when it was queued.
    base::Task<> Fire(StateTrigger trigger) { return Base::Fire(trigger); }

    /// Fires a trigger that carries `request` to the entered state.
    base::Task<> Fire(StateTrigger trigger, StateRequestPtr request) {
        return Base::Fire<StateRequestPtr>(trigger, std::move(request));
    }
};

} // namespace core
