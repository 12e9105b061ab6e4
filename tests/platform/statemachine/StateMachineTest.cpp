/*
 * Pins down the order in which a StateMachine runs its hooks and actions, and what remains when
 * one fails, waits or is cut off. Actions append lines to a list held by the fixture, and the
 * tests compare that list, the machine's state and the task returned by Fire. Build sets up a
 * common hierarchy with recording actions, to which tests add their own. CompletionSource gates
 * hold an action open, so that a test can look at the machine in mid-transition or fire more
 * triggers into its queue.
 */
#include "platform/statemachine/StateMachine.h"

#include "base/CompletionSource.h"
#include "base/MainLoop.h"
#include "base/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// Top holds A and B; B holds C; Other stands apart.
enum class S { Top, A, B, C, Other };
// The order matters: error texts give triggers as numbers, and the tests expect ToB to be 1 and
// Unpermitted to be 5. New triggers belong at the end.
enum class T { ToA, ToB, ToC, ToOther, ToTop, Unpermitted, ToAQuietly };

using Machine = statemachine::StateMachine<S, T>;
using Lines = std::vector<std::string>;

// Runs at the call, not when awaited, so the line is written before the caller goes on. The list
// is held by reference and must outlive the task; the line is a copy kept in the coroutine.
base::Task<> Append(Lines& lines, std::string line) {
    lines.push_back(std::move(line));
    co_return;
}

/// Records its start, waits, then records its end.
base::Task<> AppendAround(Lines& lines, std::string line, base::Task<> wait) {
    lines.push_back(line);
    // If the wait is given up rather than completed, the coroutine never gets past this point and
    // the "done" line is missing, which the last test counts on.
    co_await std::move(wait);
    lines.push_back(line + " done");
}

base::Task<> Throw(Lines& lines, std::string line) {
    lines.push_back(line);
    throw std::runtime_error(line);
    // Never reached, but it makes this function a coroutine, so the exception ends up in the
    // returned task instead of leaving the call.
    co_return;
}

std::string Name(S state) {
    // Indexed by the enum's value, so the order must follow S.
    static const char* const names[] = {"Top", "A", "B", "C", "Other"};
    return names[static_cast<int>(state)];
}

class StateMachineTest : public testing::Test {
protected:
    Machine::Configuration::Action Record(std::string line) {
        // The lambda only starts a coroutine and is none itself. Append keeps its own copy of the
        // line, so a running action does not depend on the lambda, which may go with its machine.
        // A new task at each call lets the same action run on every entry or exit.
        return [this, line] { return Append(lines, line); };
    }

    /// Every state records its entry and exit; Top permits every trigger but Unpermitted.
    void Build(Machine& machine) {
        for (S state : {S::Top, S::A, S::B, S::C, S::Other}) {
            // Configuring a state again adds to what it has, so actions that a test registers
            // after Build run behind these.
            machine.Configure(state).OnEntry(Record("enter " + Name(state))).OnExit(Record("exit " + Name(state)));
        }
        machine.Configure(S::A).SubstateOf(S::Top);
        machine.Configure(S::B).SubstateOf(S::Top);
        machine.Configure(S::C).SubstateOf(S::B);
        // Substates use the permits of their superstates: A has none of its own here and still
        // takes ToB from Top. Other lies outside Top and so needs its own ToA.
        machine.Configure(S::Top)
            .Permit(T::ToA, S::A)
            .Permit(T::ToB, S::B)
            .Permit(T::ToC, S::C)
            .Permit(T::ToOther, S::Other)
            .Permit(T::ToTop, S::Top);
        machine.Configure(S::Other).Permit(T::ToA, S::A);
        machine.OnTransitionStarted([this](Machine::TransitionType transition) {
            return Append(lines, "hook " + Name(transition.Source) + "->" + Name(transition.Destination));
        });
    }

    Lines lines;
};

struct PathCase {
    S from;
    T trigger;
    S to;
    Lines expected;
};

TEST_F(StateMachineTest, LeavesAndEntersOnlyTheStatesBelowTheSharedSuperstate) {
    // Going down into a substate does not leave the outer state: Top->A runs no exit of Top, B->C
    // none of B. Going up is different: C->B leaves both C and B and then enters B anew, just as
    // B->B does. A and Other share no superstate, so Top is left as well.
    const std::vector<PathCase> cases = {
        {S::Top, T::ToA, S::A, {"hook Top->A", "enter A"}},
        {S::A, T::ToB, S::B, {"hook A->B", "exit A", "enter B"}},
        {S::A, T::ToC, S::C, {"hook A->C", "exit A", "enter B", "enter C"}},
        {S::C, T::ToA, S::A, {"hook C->A", "exit C", "exit B", "enter A"}},
        {S::B, T::ToC, S::C, {"hook B->C", "enter C"}},
        {S::B, T::ToB, S::B, {"hook B->B", "exit B", "enter B"}},
        {S::C, T::ToB, S::B, {"hook C->B", "exit C", "exit B", "enter B"}},
        {S::A, T::ToOther, S::Other, {"hook A->Other", "exit A", "exit Top", "enter Other"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Name(c.from) + " by trigger " + std::to_string(static_cast<int>(c.trigger)));
        lines.clear();
        // The machine starts in this state without entry actions, so the list holds the lines of
        // the fired transition alone.
        Machine machine(c.from);
        Build(machine);
        auto fired = machine.Fire(c.trigger);
        ASSERT_TRUE(fired.IsDone());
        fired.Result();
        EXPECT_EQ(lines, c.expected);
        EXPECT_EQ(machine.State(), c.to);
    }
}

TEST_F(StateMachineTest, RunsEachActionListInConfigurationOrderAndWaitsForEveryAction) {
    Machine machine(S::Top);
    // Copies of a CompletionSource share one state: the lambdas capture copies, and setting the
    // result on these locals releases the waiting actions.
    base::CompletionSource<> exitGate;
    base::CompletionSource<> hookGate;
    machine.Configure(S::Top).Permit(T::ToA, S::A).Permit(T::ToB, S::B);
    machine.Configure(S::A)
        .SubstateOf(S::Top)
        .OnExit(Record("exit 1"))
        .OnExit([this, exitGate] { return AppendAround(lines, "exit 2", exitGate.Task()); })
        .OnExit(Record("exit 3"));
    machine.Configure(S::B).SubstateOf(S::Top).OnEntry(Record("entry 1")).OnEntry(Record("entry 2"));
    // Moves to A before the hooks are registered. A has no entry action here, so the list is still
    // empty when the transition under test starts.
    base::Forget(machine.Fire(T::ToA));
    machine.OnTransitionStarted(
        [this, hookGate](Machine::TransitionType) { return AppendAround(lines, "hook 1", hookGate.Task()); });
    machine.OnTransitionStarted([this](Machine::TransitionType) { return Append(lines, "hook 2"); });

    auto fired = machine.Fire(T::ToB);
    EXPECT_THAT(lines, ElementsAre("hook 1"));
    // SetResult resumes the waiter before it returns, so everything up to the next gate has run by
    // the following line.
    hookGate.SetResult();
    EXPECT_THAT(lines, ElementsAre("hook 1", "hook 1 done", "hook 2", "exit 1", "exit 2"));
    EXPECT_EQ(machine.State(), S::A) << "the state changes only after the exit actions";
    EXPECT_FALSE(fired.IsDone());
    exitGate.SetResult();
    EXPECT_THAT(lines, ElementsAre("hook 1", "hook 1 done", "hook 2", "exit 1", "exit 2", "exit 2 done", "exit 3",
                                   "entry 1", "entry 2"));
    ASSERT_TRUE(fired.IsDone());
    fired.Result();
    EXPECT_EQ(machine.State(), S::B);
}

TEST_F(StateMachineTest, ActivatesOnlyByRequestOutermostFirstAndDeactivatesInnermostFirst) {
    Machine machine(S::C);
    Build(machine);
    for (S state : {S::Top, S::A, S::B, S::C}) {
        machine.Configure(state)
            .OnActivate(Record("activate " + Name(state)))
            .OnDeactivate(Record("deactivate " + Name(state)));
    }

    machine.Activate().Result();
    // Adds no lines, as the states are active already.
    machine.Activate().Result();
    EXPECT_THAT(lines, ElementsAre("activate Top", "activate B", "activate C"));

    lines.clear();
    machine.Fire(T::ToA).Result();
    EXPECT_THAT(lines, ElementsAre("hook C->A", "exit C", "exit B", "enter A")) << "transitions do not (de)activate";

    lines.clear();
    // Goes by the current state, so A is deactivated although it was never activated, and B and C,
    // which were, are passed over.
    machine.Deactivate().Result();
    EXPECT_THAT(lines, ElementsAre("deactivate A", "deactivate Top"));
}

TEST_F(StateMachineTest, QueuesTriggersFiredDuringATransitionAndRunsThemInOrder) {
    Machine machine(S::Top);
    Build(machine);
    base::CompletionSource<> gate;
    machine.Configure(S::A).OnEntry([this, gate] { return AppendAround(lines, "A waits", gate.Task()); });
    // Fired from inside an action, before its first wait.
    machine.Configure(S::B).OnEntry([this, &machine] {
        // ToOther is already queued when B is entered, so this ToA goes behind it and takes effect
        // from Other: first B->Other, then Other->A.
        base::Forget(machine.Fire(T::ToA));
        return Append(lines, "B fired ToA");
    });

    auto first = machine.Fire(T::ToA);
    // While the gate holds A's entry open, this trigger and the next only join the queue. That
    // their tasks are done says nothing about their transitions, which have not begun.
    auto second = machine.Fire(T::ToB);
    auto third = machine.Fire(T::ToOther);
    EXPECT_TRUE(second.IsDone()) << "a queued trigger returns at once";
    EXPECT_TRUE(third.IsDone());
    EXPECT_FALSE(first.IsDone());
    EXPECT_THAT(lines, ElementsAre("hook Top->A", "enter A", "A waits"));

    lines.clear();
    gate.SetResult();
    // On the second entry to A the gate is already set, so "A waits" and its end follow each other
    // without a stop.
    EXPECT_THAT(lines, ElementsAre("A waits done", "hook A->B", "exit A", "enter B", "B fired ToA", "hook B->Other",
                                   "exit B", "exit Top", "enter Other", "hook Other->A", "exit Other", "enter Top",
                                   "enter A", "A waits", "A waits done"));
    ASSERT_TRUE(first.IsDone()) << "the first call completes after everything queued behind it";
    first.Result();
    EXPECT_EQ(machine.State(), S::A);
}

TEST_F(StateMachineTest, EntryBoundToAParameterisedTriggerGetsItsArgumentOrNone) {
    Machine machine(S::Top);
    Build(machine);
    // The action is bound to the trigger as well as the state: entering A by ToAQuietly skips it,
    // while ToA without an argument runs it with an empty optional.
    const auto toA = machine.SetTriggerParameter<std::string>(T::ToA);
    machine.Configure(S::Top).Permit(T::ToAQuietly, S::A);
    machine.Configure(S::A)
        .OnEntryFrom(toA,
                     [this](std::optional<std::string> argument) {
                         return Append(lines, "argument " + argument.value_or("(none)"));
                     })
        .OnEntry(Record("after"));

    struct Case {
        std::function<base::Task<>()> fire;
        Lines expected;
    };
    // A plain trigger takes the argument's type as passed, hence the explicit std::string; toA
    // carries the type and converts the literal.
    const std::vector<Case> cases = {
        {[&] { return machine.Fire(T::ToA, std::string("chapter")); },
         {"hook Top->A", "enter A", "argument chapter", "after"}},
        {[&] { return machine.Fire(toA, "typed"); }, {"hook Top->A", "enter A", "argument typed", "after"}},
        {[&] { return machine.Fire(T::ToA); }, {"hook Top->A", "enter A", "argument (none)", "after"}},
        {[&] { return machine.Fire(T::ToAQuietly); }, {"hook Top->A", "enter A", "after"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // Every case must start in Top. The first time this is a self-transition, later it leaves
        // A by Top's permit. The list is cleared afterwards to drop its lines.
        machine.Fire(T::ToTop).Result();
        lines.clear();
        auto fired = cases[i].fire();
        ASSERT_TRUE(fired.IsDone());
        fired.Result();
        EXPECT_EQ(lines, cases[i].expected);
    }
}

TEST_F(StateMachineTest, RejectsMisuseWithoutChangingState) {
    Machine machine(S::Top);
    Build(machine);
    // From here ToA takes an int, so below a string is refused and 3 accepted. Declaring the
    // parameter again throws even with the same type.
    machine.SetTriggerParameter<int>(T::ToA);
    EXPECT_THROW(machine.SetTriggerParameter<int>(T::ToA), statemachine::StateMachineError);
    // The first Permit is accepted and the second throws, since a state has one destination for a
    // trigger.
    EXPECT_THROW(machine.Configure(S::A).Permit(T::ToB, S::B).Permit(T::ToB, S::C), statemachine::StateMachineError);
    EXPECT_THROW(machine.Configure(S::A).SubstateOf(S::A), statemachine::StateMachineError);

    struct Case {
        std::function<base::Task<>()> fire;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[&] { return machine.Fire(T::Unpermitted); }, "no permitted transition for trigger 5 from state 0"},
        {[&] { return machine.Fire(T::ToA, std::string("text")); }, "argument of another type"},
        {[&] { return machine.Fire(T::ToB, 1); }, "trigger 1 takes no argument"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        lines.clear();
        auto fired = c.fire();
        // Fire itself does not throw: the error waits in the task until Result is called.
        ASSERT_TRUE(fired.IsFailed());
        try {
            fired.Result();
            // Reached only if Result returns normally; without it a missing exception would go
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const statemachine::StateMachineError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
        // Not even the hook has run, so a trigger is checked before any part of its transition
        // starts.
        EXPECT_THAT(lines, IsEmpty());
        EXPECT_EQ(machine.State(), S::Top);
    }
    machine.Fire(T::ToA, 3).Result();
    EXPECT_EQ(machine.State(), S::A);
}

TEST_F(StateMachineTest, AFailedActionEndsItsTransitionAndTheMachineTakesTheNextTrigger) {
    Machine machine(S::Top);
    Build(machine);
    // Both come behind the recording entry from Build: "enter A" is written, then the throw ends
    // the list, and "after A fails" must not appear.
    machine.Configure(S::A).OnEntry([this] { return Throw(lines, "A fails"); }).OnEntry(Record("after A fails"));
    machine.Configure(S::B).OnExit([this] { return Throw(lines, "B fails to exit"); });

    auto failed = machine.Fire(T::ToA);
    ASSERT_TRUE(failed.IsFailed());
    EXPECT_THROW(failed.Result(), std::runtime_error);
    EXPECT_THAT(lines, ElementsAre("hook Top->A", "enter A", "A fails"));
    EXPECT_EQ(machine.State(), S::A) << "a failed entry leaves the machine in the destination";

    lines.clear();
    // Shows that the failure did not leave the machine busy, as a trigger fired then would only be
    // queued and no line written.
    machine.Fire(T::ToB).Result();
    EXPECT_THAT(lines, ElementsAre("hook A->B", "exit A", "enter B"));

    lines.clear();
    // The hook and the first exit action have run by the time of the throw and are not undone.
    EXPECT_THROW(machine.Fire(T::ToA).Result(), std::runtime_error);
    EXPECT_THAT(lines, ElementsAre("hook B->A", "exit B", "B fails to exit"));
    EXPECT_EQ(machine.State(), S::B) << "a failed exit leaves the machine in the source";
}

TEST_F(StateMachineTest, AFailedQueuedTransitionIsLoggedAndTheQueueGoesOn) {
    Machine machine(S::Top);
    Build(machine);
    base::CompletionSource<> gate;
    machine.Configure(S::A).OnEntry([this, gate] { return AppendAround(lines, "A waits", gate.Task()); });
    machine.Configure(S::B).OnEntry([this] { return Throw(lines, "B fails"); });
    // Must exist before the gate opens, because the queued transitions run, fail and are logged
    // inside SetResult.
    base::testing::LogCapture log;

    auto first = machine.Fire(T::ToA);
    auto queuedFailure = machine.Fire(T::ToB);
    auto queuedUnpermitted = machine.Fire(T::Unpermitted);
    auto queuedLast = machine.Fire(T::ToOther);
    gate.SetResult();

    ASSERT_TRUE(first.IsDone());
    first.Result();
    // These tasks were done as soon as they were queued, so a later failure cannot reach them and
    // Result does not throw; the log is where it shows.
    queuedFailure.Result();
    queuedUnpermitted.Result();
    queuedLast.Result();
    // B's failed entry leaves the machine in B, Unpermitted changes nothing, and ToOther then goes
    // through by Top's permit.
    EXPECT_EQ(machine.State(), S::Other);
    EXPECT_THAT(lines, testing::Contains("B fails"));
    EXPECT_EQ(lines.back(), "enter Other");
    EXPECT_THAT(log.Text(), HasSubstr("queued transition failed: B fails"));
    EXPECT_THAT(log.Text(), HasSubstr("queued transition failed: no permitted transition for trigger 5"));
}

TEST_F(StateMachineTest, ARemovedHookIsNotCalledAgain) {
    Machine machine(S::Top);
    Build(machine);
    const auto id = machine.OnTransitionStarted([this](Machine::TransitionType) { return Append(lines, "extra"); });
    machine.Fire(T::ToA).Result();
    machine.RemoveTransitionHook(id);
    machine.Fire(T::ToB).Result();
    EXPECT_THAT(lines, ElementsAre("hook Top->A", "extra", "enter A", "hook A->B", "exit A", "enter B"));
}

TEST_F(StateMachineTest, AMachineThatDiesMidTransitionNeverResumesIntoItself) {
    // The gate is held by the test, or only by the machine's own configuration, so that it gives up its waiter
    // while the machine is being taken apart.
    for (const bool machineHoldsGate : {false, true}) {
        SCOPED_TRACE(machineHoldsGate);
        lines.clear();
        auto machine = std::make_unique<Machine>(S::Top);
        Build(*machine);
        std::optional<base::CompletionSource<>> gate(std::in_place);
        // Captures a copy of the source, so the configuration alone keeps the gate alive once the
        // test's copy is reset.
        machine->Configure(S::A).OnEntry([this, gate = *gate] { return AppendAround(lines, "A waits", gate.Task()); });
        if (machineHoldsGate) {
            gate.reset();
        }

        auto fired = machine->Fire(T::ToA);
        auto queued = machine->Fire(T::ToB);
        machine.reset();
        // Runs whatever the destruction may have posted to the loop, before the gate is set; the
        // second drain does the same for what SetResult releases.
        base::MainLoop::Main().Drain();
        if (gate) {
            gate->SetResult();
        }
        base::MainLoop::Main().Drain();

        EXPECT_TRUE(fired.IsCancelled());
        // With the test's gate the action outlives the machine and still writes "A waits done",
        // the fourth line. Otherwise it is never resumed, and the hook, "enter A" and "A waits"
        // are all there is.
        EXPECT_EQ(lines.size(), gate ? 4u : 3u) << "the queued trigger never ran";
        EXPECT_THAT(lines, testing::Not(testing::Contains("hook A->B")));
    }
}

} // namespace
