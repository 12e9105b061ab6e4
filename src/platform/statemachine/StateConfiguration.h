#pragma once

#include "base/Task.h"
#include "platform/statemachine/StateMachineError.h"
#include "platform/statemachine/TriggerWithParameter.h"

#include <any>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace statemachine {

/// The actions, permits and superstate of one state; each action list runs in the order it was added.
template <typename TState, typename TTrigger> class StateConfiguration {
public:
    using Action = std::function<base::Task<>()>;
    template <typename TArg> using EntryFromAction = std::function<base::Task<>(std::optional<TArg>)>;

    /// Makes this state a substate of `parent`: while in it the machine is in `parent` too.
    StateConfiguration& SubstateOf(TState parent) {
        if (parent == _state) {
            throw StateMachineError("state " + Describe(_state) + " cannot be its own superstate");
        }
        _parent = parent;
        return *this;
    }

    /// Lets `trigger` lead from this state (or any of its substates without a permit of their own) to `destination`.
    StateConfiguration& Permit(TTrigger trigger, TState destination) {
        if (FindPermit(trigger)) {
            throw StateMachineError("state " + Describe(_state) + " already permits trigger " + Describe(trigger));
        }
        _permits.emplace_back(trigger, destination);
        return *this;
    }

    StateConfiguration& OnActivate(Action action) {
        _activation.push_back(std::move(action));
        return *this;
    }

    StateConfiguration& OnDeactivate(Action action) {
        _deactivation.push_back(std::move(action));
        return *this;
    }

    StateConfiguration& OnEntry(Action action) {
        _entry.push_back(
            {std::nullopt, [action = std::move(action)](const std::optional<std::any>&) { return action(); }});
        return *this;
    }

    /// An entry action that runs only when the state is entered through `trigger`; it receives the trigger's
    /// argument, or none when the trigger was fired without one.
    template <typename TArg>
    StateConfiguration& OnEntryFrom(TriggerWithParameter<TTrigger, TArg> trigger,
                                    std::type_identity_t<EntryFromAction<TArg>> action) {
        _entry.push_back({trigger.Trigger(), [action = std::move(action)](const std::optional<std::any>& argument) {
                              if (!argument) {
                                  return action(std::nullopt);
                              }
                              return action(std::any_cast<TArg>(*argument));
                          }});
        return *this;
    }

    StateConfiguration& OnExit(Action action) {
        _exit.push_back(std::move(action));
        return *this;
    }

    TState State() const { return _state; }

private:
    template <typename, typename> friend class StateMachine;

    struct EntryAction {
        std::optional<TTrigger> From;
        std::function<base::Task<>(const std::optional<std::any>&)> Run;
    };

    explicit StateConfiguration(TState state) : _state(state) {}

    std::optional<TState> FindPermit(TTrigger trigger) const {
        for (const auto& [permitted, destination] : _permits) {
            if (permitted == trigger) {
                return destination;
            }
        }
        return std::nullopt;
    }

    TState _state;
    std::optional<TState> _parent;
    std::vector<std::pair<TTrigger, TState>> _permits;
    std::vector<Action> _activation;
    std::vector<Action> _deactivation;
    std::vector<EntryAction> _entry;
    std::vector<Action> _exit;
};

} // namespace statemachine
