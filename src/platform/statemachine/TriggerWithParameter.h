#pragma once

namespace statemachine {

template <typename TState, typename TTrigger> class StateMachine;

/// A trigger declared to carry one argument of type TArg; only the machine makes them.
template <typename TTrigger, typename TArg> class TriggerWithParameter {
public:
    TTrigger Trigger() const { return _trigger; }

private:
    template <typename, typename> friend class StateMachine;
    explicit TriggerWithParameter(TTrigger trigger) : _trigger(trigger) {}

    TTrigger _trigger;
};

} // namespace statemachine
