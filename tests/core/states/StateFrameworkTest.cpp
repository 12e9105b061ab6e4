/*
 * Pins down the order in which the state machine, a group of states and the states themselves run
 * their steps. Recording versions of the states, the group and the asset unloader all write to one
 * shared `lines`, so a single comparison shows the interleaving of hooks, entries, exits and
 * releases. A trigger fired on the machine runs as far as it can before Fire returns; the tests
 * use gates to hold an entry open and a flag to make it fail. Lines are cleared between phases so
 * that each comparison covers one transition.
 */
#include "base/CompletionSource.h"
#include "core/assets/IAssetUnloader.h"
#include "core/states/BaseState.h"
#include "core/states/GameStateMachine.h"
#include "core/states/StateMachineBase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace core {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

// Carries a name that the entered state writes down, which shows in the log which request reached
// it.
struct NamedRequest final : IStateRequest {
    explicit NamedRequest(std::string name) : name(std::move(name)) {}
    std::string name;
};

// Writes a line on Dispose alone, which places the release of assets among the other steps.
class RecordingUnloader final : public IAssetUnloader {
public:
    RecordingUnloader(Lines& lines, std::string owner) : _lines(lines), _owner(std::move(owner)) {}
    void AddResource(std::shared_ptr<assets::Asset>) override {}
    void AttachInstance(QQuickItem*) override {}
    void Dispose() override { _lines.push_back(_owner + " released its assets"); }

private:
    Lines& _lines;
    std::string _owner;
};

/// A state that writes each step it is asked to run; its entry can be held at a gate or made to fail.
class RecordingState final : public BaseState {
public:
    // The base is initialised before the members, so the unloader copies the name before it is
    // moved into _name.
    RecordingState(Lines& lines, std::string name)
        : BaseState(std::make_unique<RecordingUnloader>(lines, name)), _lines(lines), _name(std::move(name)) {}

    base::Task<> Activate() override { return Write("Activate"); }
    base::Task<> Deactivate() override { return Write("Deactivate"); }
    base::Task<> EmptyEntry() override { return Write("EmptyEntry"); }

    base::Task<> Exit() override {
        // Written ahead of the base exit, so this line comes before the release of the state's
        // assets in the log.
        _lines.push_back(_name + " Exit");
        co_await BaseState::Exit();
    }

    std::optional<base::CompletionSource<>> entryGate;
    // Checked before the gate, so a failing entry throws even when a gate is set.
    bool failEntry = false;
    StateRequestPtr lastRequest;

protected:
    base::Task<> OnEntry(StateRequestPtr request) override {
        lastRequest = request;
        // The cast gives null for a missing request and for one of another type, so both are
        // written as "(no request)".
        const auto* named = dynamic_cast<const NamedRequest*>(request.get());
        _lines.push_back(_name + " OnEntry " + (named ? named->name : "(no request)"));
        if (failEntry) {
            // Thrown inside a coroutine, this ends up in the task and comes out where that task is
            // awaited or its result is read.
            throw std::runtime_error(_name + " could not load its screen");
        }
        if (entryGate) {
            co_await entryGate->Task();
            _lines.push_back(_name + " OnEntry done");
        }
    }

private:
    base::Task<> Write(std::string step) {
        _lines.push_back(_name + " " + step);
        co_return;
    }

    Lines& _lines;
    std::string _name;
};

/// A root group of two states whose hooks write themselves.
class RecordingGroup final : public StateMachineBase {
public:
    RecordingGroup(std::shared_ptr<GameStateMachine> machine, Lines& lines)
        : StateMachineBase(std::move(machine), std::make_unique<RecordingUnloader>(lines, "group")), _lines(lines),
          menu(lines, "Menu"), story(lines, "Story") {
        // Done in the body and not through the base constructor, because the two states do not
        // exist until the members are built.
        ConfigureStateWithTrigger(StateID::RootMenu, menu, StateTrigger::ToRootMenu);
        ConfigureStateWithTrigger(StateID::RootStory, story, StateTrigger::ToRootStory);
    }

    // Places the group under Root, the state on which the fixtures permit the triggers.
    StateID ParentState() const override { return StateID::Root; }
    base::Task<> OnPreActivate() override { return Write("OnPreActivate"); }
    base::Task<> OnPreDeactivate() override { return Write("OnPreDeactivate"); }
    base::Task<> OnPreEntry() override { return Write("OnPreEntry"); }
    base::Task<> OnPostEntry() override { return Write("OnPostEntry"); }
    base::Task<> OnPreExit() override { return Write("OnPreExit"); }
    base::Task<> OnPostExit() override { return Write("OnPostExit"); }

protected:
    base::Task<> OnInternalTransition() override { return Write("OnInternalTransition"); }

private:
    base::Task<> Write(std::string hook) {
        _lines.push_back("group " + hook);
        co_return;
    }

    Lines& _lines;

public:
    // Public so that tests can set gates and the failure flag and read the last request.
    RecordingState menu;
    RecordingState story;
};

/// A root whose activation makes the first state change and waits for it, as the start-up does.
class StartingRoot final : public BaseState {
public:
    StartingRoot(Lines& lines, std::shared_ptr<GameStateMachine> machine)
        : BaseState(std::make_unique<RecordingUnloader>(lines, "Root")), _lines(lines), _machine(std::move(machine)) {}

    // Fires from within an activation that is still running and waits for the outcome. Were the
    // trigger merely queued, as during an entry, "Root Activate done" would be written before the
    // menu was entered.
    base::Task<> Activate() override {
        _lines.push_back("Root Activate");
        co_await _machine->Fire(StateTrigger::ToRootMenu, std::make_shared<NamedRequest>("default story"));
        _lines.push_back("Root Activate done");
    }

private:
    Lines& _lines;
    std::shared_ptr<GameStateMachine> _machine;
};

class StateFrameworkTest : public testing::Test {
protected:
    // Root permits more triggers than the group has states for; the group configures RootMenu and
    // RootStory, and a test that goes elsewhere configures that state itself.
    StateFrameworkTest() {
        root.MakeDefaultConfig(*machine, StateID::Root)
            .Permit(StateTrigger::ToRootMenu, StateID::RootMenu)
            .Permit(StateTrigger::ToRootStory, StateID::RootStory)
            .Permit(StateTrigger::ToNovelDescription, StateID::NovelDescription)
            .Permit(StateTrigger::ToSettings, StateID::Settings)
            .Permit(StateTrigger::ToChooseStoryState, StateID::ChooseStory);
    }

    /// Fires and expects the whole transition to have run by the time the call returns.
    void FireNow(StateTrigger trigger, StateRequestPtr request) {
        auto fired = machine->Fire(trigger, std::move(request));
        // The recording states wait for nothing but a gate, so an unfinished task here means that
        // a gate was left closed or the machine held the transition back.
        ASSERT_TRUE(fired.IsDone());
        fired.Result();
    }

    // Comes before the root and the group because both keep a reference to it.
    Lines lines;
    std::shared_ptr<GameStateMachine> machine = std::make_shared<GameStateMachine>();
    RecordingState root{lines, "Root"};
    RecordingGroup group{machine, lines};
};

TEST_F(StateFrameworkTest, TheFirstTransitionEntersTheSubStateWithoutLeavingRoot) {
    machine->Activate().Result();
    EXPECT_THAT(lines, ElementsAre("Root Activate")) << "sub-states are never activated";

    lines.clear();
    FireNow(StateTrigger::ToRootMenu, std::make_shared<NamedRequest>("default story"));
    // No "Root" line appears: Root is the parent of RootMenu and stays active while its sub-state
    // is entered.
    EXPECT_THAT(lines, ElementsAre("group OnInternalTransition", "group OnPreEntry", "Menu EmptyEntry",
                                   "Menu OnEntry default story", "group OnPostEntry"));
    EXPECT_EQ(machine->State(), StateID::RootMenu);
}

TEST(StateFrameworkStartTest, TheActivationAwaitsItsFirstTransitionToTheEndOfTheEntry) {
    Lines lines;
    auto machine = std::make_shared<GameStateMachine>();
    StartingRoot root(lines, machine);
    root.MakeDefaultConfig(*machine, StateID::Root).Permit(StateTrigger::ToRootMenu, StateID::RootMenu);
    RecordingGroup group(machine, lines);
    // Holds the menu's entry so that the test can look at the activation while the transition is
    // half done.
    group.menu.entryGate.emplace();

    auto activation = machine->Activate();
    EXPECT_FALSE(activation.IsDone());
    // Resumes the entry, then the group's last hook, then the root's activation, all before
    // SetResult returns.
    group.menu.entryGate->SetResult();
    ASSERT_TRUE(activation.IsDone());
    activation.Result();
    EXPECT_THAT(lines, ElementsAre("Root Activate", "group OnInternalTransition", "group OnPreEntry", "Menu EmptyEntry",
                                   "Menu OnEntry default story", "Menu OnEntry done", "group OnPostEntry",
                                   "Root Activate done"));
}

TEST_F(StateFrameworkTest, ChangingSubStateLeavesTheOldOneWithItsAssetsAndEntersTheNewOneWithItsRequest) {
    FireNow(StateTrigger::ToRootMenu, std::make_shared<NamedRequest>("default story"));
    lines.clear();
    const auto request = std::make_shared<NamedRequest>("story to play");
    FireNow(StateTrigger::ToRootStory, request);

    // The old state is left completely, assets included, before the group's OnPreEntry runs, so
    // the two states never hold their assets at the same time here.
    EXPECT_THAT(lines, ElementsAre("group OnInternalTransition", "group OnPreExit", "Menu Exit",
                                   "Menu released its assets", "group OnPostExit", "group OnPreEntry",
                                   "Story EmptyEntry", "Story OnEntry story to play", "group OnPostEntry"));
    EXPECT_EQ(group.story.lastRequest, request) << "the state receives the very request that was fired";

    lines.clear();
    FireNow(StateTrigger::ToRootStory, std::make_shared<NamedRequest>("replay"));
    EXPECT_THAT(lines, ElementsAre("group OnInternalTransition", "group OnPreExit", "Story Exit",
                                   "Story released its assets", "group OnPostExit", "group OnPreEntry",
                                   "Story EmptyEntry", "Story OnEntry replay", "group OnPostEntry"))
        << "the trigger of the current state leaves it and enters it anew";
}

TEST_F(StateFrameworkTest, ATriggerFiredWithoutARequestEntersWithNone) {
    FireNow(StateTrigger::ToRootMenu, std::make_shared<NamedRequest>("first"));
    // Fires for the state that is already active, whose lastRequest still holds "first". The null
    // below therefore shows that the old request was not kept.
    auto fired = machine->Fire(StateTrigger::ToRootMenu);
    ASSERT_TRUE(fired.IsDone());
    fired.Result();
    EXPECT_EQ(group.menu.lastRequest, nullptr);
    EXPECT_EQ(lines.back(), "group OnPostEntry");
    // The lines were not cleared, so they also hold the first entry; Contains picks out the second
    // one.
    EXPECT_THAT(lines, testing::Contains("Menu OnEntry (no request)"));
}

TEST_F(StateFrameworkTest, ATriggerFiredDuringAnEntryWaitsUntilThatEntryHasFinished) {
    FireNow(StateTrigger::ToRootMenu, std::make_shared<NamedRequest>("default story"));
    group.story.entryGate.emplace();
    auto toStory = machine->Fire(StateTrigger::ToRootStory, std::make_shared<NamedRequest>("story"));
    // Drops the steps up to the gate, so what follows starts with whatever the second trigger
    // causes.
    lines.clear();

    auto back = machine->Fire(StateTrigger::ToRootMenu, std::make_shared<NamedRequest>("back"));
    // A finished task says only that the trigger was taken into the queue; the transition itself
    // has yet to run.
    EXPECT_TRUE(back.IsDone()) << "the call that queued returns at once";
    EXPECT_TRUE(lines.empty());

    // Finishes the story's entry and then runs the queued transition, all within this call. The
    // story's OnPostEntry comes before the first hook of the way back, so the two transitions do
    // not mix.
    group.story.entryGate->SetResult();
    EXPECT_THAT(lines, ElementsAre("Story OnEntry done", "group OnPostEntry", "group OnInternalTransition",
                                   "group OnPreExit", "Story Exit", "Story released its assets", "group OnPostExit",
                                   "group OnPreEntry", "Menu EmptyEntry", "Menu OnEntry back", "group OnPostEntry"));
    ASSERT_TRUE(toStory.IsDone());
    toStory.Result();
    // The queued trigger ran last, so the machine ends in the menu although the story was entered
    // completely.
    EXPECT_EQ(machine->State(), StateID::RootMenu);
}

TEST_F(StateFrameworkTest, AFailedEntryFailsItsCallAndTheNextTriggerStillWorks) {
    FireNow(StateTrigger::ToRootMenu, std::make_shared<NamedRequest>("default story"));
    group.story.failEntry = true;
    lines.clear();

    auto failed = machine->Fire(StateTrigger::ToRootStory, std::make_shared<NamedRequest>("broken"));
    // The failure stays in the task, so Fire itself does not throw.
    ASSERT_TRUE(failed.IsFailed());
    EXPECT_THROW(failed.Result(), std::runtime_error);
    EXPECT_EQ(lines.back(), "Story OnEntry broken") << "the rest of the entry, OnPostEntry included, is dropped";

    lines.clear();
    FireNow(StateTrigger::ToRootMenu, std::make_shared<NamedRequest>("back"));
    // The machine counts Story as its current state although the entry failed. The next transition
    // therefore leaves it in the normal way, which also releases what the broken entry may have
    // loaded.
    EXPECT_THAT(lines, ElementsAre("group OnInternalTransition", "group OnPreExit", "Story Exit",
                                   "Story released its assets", "group OnPostExit", "group OnPreEntry",
                                   "Menu EmptyEntry", "Menu OnEntry back", "group OnPostEntry"));
}

TEST_F(StateFrameworkTest, ATransitionOutsideTheGroupSkipsItsStartHook) {
    // Makes the state a child of Root without giving it to the group, so the transition leaves the
    // group's states but not Root.
    machine->Configure(StateID::NovelDescription).SubstateOf(StateID::Root);
    FireNow(StateTrigger::ToRootMenu, std::make_shared<NamedRequest>("default story"));
    lines.clear();
    auto fired = machine->Fire(StateTrigger::ToNovelDescription);
    ASSERT_TRUE(fired.IsDone());
    fired.Result();
    // The group still runs its exit hooks around the menu's exit. OnInternalTransition is absent
    // because the target is not one of its states, and no entry hooks follow for the same reason.
    EXPECT_THAT(lines, ElementsAre("group OnPreExit", "Menu Exit", "Menu released its assets", "group OnPostExit"));
    EXPECT_EQ(machine->State(), StateID::NovelDescription);
}

} // namespace
} // namespace core
