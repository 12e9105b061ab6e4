#pragma once

namespace statemachine {

/// One change of state as the start-of-transition hooks see it.
template <typename TState, typename TTrigger> struct Transition {
    TState Source;
    TState Destination;
    TTrigger Trigger;
};

} // namespace statemachine
