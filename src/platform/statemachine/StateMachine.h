#pragma once

#include "base/LifetimeBound.h"
#include "base/Task.h"
#include "platform/statemachine/StateConfiguration.h"
#include "platform/statemachine/StateMachineError.h"
#include "platform/statemachine/Transition.h"
#include "platform/statemachine/TransitionQueue.h"
#include "platform/statemachine/TriggerWithParameter.h"

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

namespace statemachine {

/// A hierarchical state machine whose actions are awaitable and whose transitions run one at a time.
///
/// A transition runs the start-of-transition hooks, then the exit actions of the states it leaves (innermost
/// first), then makes the destination current and runs the entry actions of the states it enters (outermost
/// first). A superstate that both ends share is neither left nor entered. A transition to the current state, or
/// to one of its superstates, leaves and enters that state anew. A trigger fired while a transition runs waits
/// in line; its call completes at once and it runs after the running one, in the order fired.
///
/// When an action fails, the rest of its transition is dropped and the machine takes later triggers as usual:
/// it stays in the source when the failure came before the change of state, in the destination after it.
template <typename TState, typename TTrigger> class StateMachine : public base::LifetimeBound {
public:
    using Configuration = StateConfiguration<TState, TTrigger>;
    using TransitionType = Transition<TState, TTrigger>;
    using TransitionHook = std::function<base::Task<>(TransitionType)>;

    explicit StateMachine(TState initial) : _state(initial) {}
    /// Ends the running transition before the actions and hooks it refers to go.
    ~StateMachine() { CancelBoundCoroutines(); }
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    TState State() const { return _state; }

    /// The configuration of `state`, made empty on first use; it stays valid for the machine's life.
    Configuration& Configure(TState state) {
        auto found = _configurations.find(state);
        if (found == _configurations.end()) {
            found = _configurations.emplace(state, Configuration(state)).first;
        }
        return found->second;
    }

    /// Declares that `trigger` carries one argument of type TArg; each trigger is declared once.
    template <typename TArg> TriggerWithParameter<TTrigger, TArg> SetTriggerParameter(TTrigger trigger) {
        if (!_parameterTypes.emplace(trigger, std::type_index(typeid(TArg))).second) {
            throw StateMachineError("trigger " + Describe(trigger) + " already has a parameter");
        }
        return TriggerWithParameter<TTrigger, TArg>(trigger);
    }

    using HookId = std::size_t;

    /// Adds a hook that every transition awaits before its exit actions, in the order the hooks were added.
    HookId OnTransitionStarted(TransitionHook hook) {
        _transitionHooks.emplace_back(++_lastHookId, std::move(hook));
        return _lastHookId;
    }

    /// Ends a hook; its owner calls this before it dies.
    void RemoveTransitionHook(HookId id) {
        std::erase_if(_transitionHooks, [id](const auto& entry) { return entry.first == id; });
    }

    /// Runs the activation actions of the current state and its superstates, outermost first; once only.
    base::Task<> Activate() {
        if (_active) {
            co_return;
        }
        _active = true;
        auto chain = Ancestors(_state);
        std::reverse(chain.begin(), chain.end());
        for (TState state : chain) {
            co_await RunEach(&Configuration::_activation, state);
        }
    }

    /// Runs the deactivation actions of the current state and its superstates, innermost first.
    base::Task<> Deactivate() {
        if (!_active) {
            co_return;
        }
        _active = false;
        for (TState state : Ancestors(_state)) {
            co_await RunEach(&Configuration::_deactivation, state);
        }
    }

    /// Completes when this transition and every one queued behind it have run, or at once when it was queued.
    /// A parameterised trigger fired without its argument enters with none.
    base::Task<> Fire(TTrigger trigger) { return Submit(trigger, std::nullopt); }

    /// Fires a trigger with its argument, which must be of the type that the trigger was declared with.
    template <typename TArg> base::Task<> Fire(TTrigger trigger, TArg argument) {
        return Submit(trigger, std::any(std::move(argument)));
    }

    template <typename TArg>
    base::Task<> Fire(const TriggerWithParameter<TTrigger, TArg>& trigger, std::type_identity_t<TArg> argument) {
        return Submit(trigger.Trigger(), std::any(std::move(argument)));
    }

private:
    using ActionList = std::vector<typename Configuration::Action> Configuration::*;

    base::Task<> Submit(TTrigger trigger, std::optional<std::any> argument) {
        CheckArgument(trigger, argument);
        co_await _queue.Run([this, trigger, argument = std::move(argument)] { return Run(trigger, argument); });
    }

    void CheckArgument(TTrigger trigger, const std::optional<std::any>& argument) const {
        if (!argument) {
            return;
        }
        const auto declared = _parameterTypes.find(trigger);
        if (declared == _parameterTypes.end()) {
            throw StateMachineError("trigger " + Describe(trigger) + " takes no argument");
        }
        if (declared->second != std::type_index(argument->type())) {
            throw StateMachineError("trigger " + Describe(trigger) + " was fired with an argument of another type");
        }
    }

    base::Task<> Run(TTrigger trigger, std::optional<std::any> argument) {
        const TransitionType transition{_state, FindDestination(_state, trigger), trigger};
        // Hooks added or removed by a hook take effect from the next transition on, except that a removed one
        // is never called.
        std::vector<HookId> hooks;
        hooks.reserve(_transitionHooks.size());
        for (const auto& entry : _transitionHooks) {
            hooks.push_back(entry.first);
        }
        for (HookId id : hooks) {
            if (auto hook = FindHook(id)) {
                co_await (*hook)(transition);
            }
        }
        const auto [left, entered] = Paths(transition.Source, transition.Destination);
        for (TState state : left) {
            co_await RunEach(&Configuration::_exit, state);
        }
        _state = transition.Destination;
        for (TState state : entered) {
            co_await RunEntry(state, trigger, argument);
        }
    }

    base::Task<> RunEach(ActionList list, TState state) {
        const auto found = _configurations.find(state);
        if (found == _configurations.end()) {
            co_return;
        }
        const auto& actions = found->second.*list;
        for (std::size_t i = 0; i < actions.size(); ++i) {
            auto action = actions[i];
            co_await action();
        }
    }

    base::Task<> RunEntry(TState state, TTrigger trigger, std::optional<std::any> argument) {
        const auto found = _configurations.find(state);
        if (found == _configurations.end()) {
            co_return;
        }
        const auto& actions = found->second._entry;
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (actions[i].From && !(*actions[i].From == trigger)) {
                continue;
            }
            auto action = actions[i].Run;
            co_await action(argument);
        }
    }

    std::optional<TransitionHook> FindHook(HookId id) const {
        for (const auto& [hookId, hook] : _transitionHooks) {
            if (hookId == id) {
                return hook;
            }
        }
        return std::nullopt;
    }

    TState FindDestination(TState source, TTrigger trigger) const {
        for (TState state : Ancestors(source)) {
            const auto found = _configurations.find(state);
            if (found == _configurations.end()) {
                continue;
            }
            if (auto destination = found->second.FindPermit(trigger)) {
                return *destination;
            }
        }
        throw StateMachineError("no permitted transition for trigger " + Describe(trigger) + " from state " +
                                Describe(source));
    }

    /// The state itself, then its superstates outwards.
    std::vector<TState> Ancestors(TState state) const {
        std::vector<TState> chain{state};
        for (;;) {
            const auto found = _configurations.find(chain.back());
            if (found == _configurations.end() || !found->second._parent) {
                return chain;
            }
            const TState parent = *found->second._parent;
            if (std::find(chain.begin(), chain.end(), parent) != chain.end()) {
                throw StateMachineError("state " + Describe(parent) + " is its own superstate");
            }
            chain.push_back(parent);
        }
    }

    /// The states that a transition leaves (innermost first) and enters (outermost first).
    std::pair<std::vector<TState>, std::vector<TState>> Paths(TState source, TState destination) const {
        auto fromSource = Ancestors(source);
        auto fromDestination = Ancestors(destination);
        const auto destinationInSource = std::find(fromSource.begin(), fromSource.end(), destination);
        if (destinationInSource != fromSource.end()) {
            return {{fromSource.begin(), destinationInSource + 1}, {destination}};
        }
        // The lowest state that contains both ends stays; everything below it on either side changes.
        auto common = fromSource.begin();
        auto commonInDestination = fromDestination.end();
        for (; common != fromSource.end(); ++common) {
            commonInDestination = std::find(fromDestination.begin(), fromDestination.end(), *common);
            if (commonInDestination != fromDestination.end()) {
                break;
            }
        }
        std::vector<TState> left(fromSource.begin(), common);
        std::vector<TState> entered(fromDestination.begin(), commonInDestination);
        std::reverse(entered.begin(), entered.end());
        return {std::move(left), std::move(entered)};
    }

    TState _state;
    bool _active = false;
    std::map<TState, Configuration> _configurations;
    std::map<TTrigger, std::type_index> _parameterTypes;
    std::vector<std::pair<HookId, TransitionHook>> _transitionHooks;
    HookId _lastHookId = 0;
    TransitionQueue _queue;
};

} // namespace statemachine
