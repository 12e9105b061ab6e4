/*
 * Drives the root group of states through real transitions and checks when the loading screen
 * covers them. Build joins a machine, a root that permits the triggers and a group whose factories
 * make watched states; these write a line on entry and exit together with what ScreenState sees at
 * that moment. The loading screen exists only after Initialize has succeeded, so a test that
 * leaves it out sees "none". Tests fire a trigger, run the loop until the task is done and then
 * compare `lines`.
 */
#include "core/states/RootStateMachine.h"

#include "SceneFixture.h"
#include "base/CompletionSource.h"
#include "base/MainLoop.h"
#include "core/loading/AssetLoaderProgress.h"
#include "core/loading/LoadingTypes.h"
#include "core/loading/LoadingView.h"
#include "core/states/BaseState.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/ContentManifest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickItem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

/// A sub-state that writes its entries and exits and whether the loading screen covered them.
class WatchedState final : public BaseState {
public:
    WatchedState(Lines& lines, std::string name, std::function<std::string()> screen)
        : _lines(lines), _name(std::move(name)), _screen(std::move(screen)) {}

    base::Task<> Exit() override {
        _lines.push_back(_name + " Exit, screen " + _screen());
        co_await BaseState::Exit();
    }

    // Empty, it lets the entry finish at once; once emplaced, it holds the entry until SetResult
    // is called on it.
    std::optional<base::CompletionSource<>> entryGate;

protected:
    base::Task<> OnEntry(StateRequestPtr) override {
        _lines.push_back(_name + " OnEntry, screen " + _screen());
        if (entryGate) {
            co_await entryGate->Task();
        }
    }

private:
    Lines& _lines;
    std::string _name;
    std::function<std::string()> _screen;
};

class RootStateMachineTest : public scene::testing::SceneFixture {
protected:
    RootStateMachineTest() {
        // The fixture is made anew for each test, but the types need registering once per process,
        // which the static local ensures.
        static const bool registered = [] {
            LoadingTypes::Register();
            return true;
        }();
        (void)registered;
        Build(std::make_shared<assets::AssetSystem>(ContentManifest(), &GetScene().Engine()));
    }

    static assets::ContentManifest ContentManifest() { return assets::ContentManifest::Load(ContentRoot()); }

    /// A new machine with Root and the group over its four states, loading from `assets`.
    void Build(std::shared_ptr<assets::AssetSystem> assets, bool withChooseStory = true) {
        // A test may call Build a second time. Assigning the new group alone would make it while
        // the old one still lived, so the old one is dropped first.
        group.reset();
        machine = std::make_shared<GameStateMachine>();
        root.MakeDefaultConfig(*machine, StateID::Root)
            .Permit(StateTrigger::ToRootMenu, StateID::RootMenu)
            .Permit(StateTrigger::ToRootStory, StateID::RootStory)
            .Permit(StateTrigger::ToSettings, StateID::Settings)
            .Permit(StateTrigger::ToChooseStoryState, StateID::ChooseStory);
        auto factories = std::make_shared<RootStateFactories>();
        // The factories leave what they make in the fixture's members too, so a test can reach a
        // state, for example to set its gate before the first transition.
        factories->menu = [this] { return Make(menu, "Menu"); };
        factories->story = [this] { return Make(story, "Story"); };
        factories->settings = [this] { return Make(settings, "Settings"); };
        if (withChooseStory) {
            factories->chooseStory = [this] { return Make(chooseStory, "ChooseStory"); };
        }
        // The window belongs to the fixture. A shared_ptr with an empty owner and a plain pointer
        // refers to it without deleting it.
        group = std::make_unique<RootStateMachine>(
            machine, std::move(factories), std::make_shared<AssetLoaderProgress>(), std::move(assets),
            std::shared_ptr<scene::Window>(std::shared_ptr<scene::Window>(), window.get()));
    }

    std::shared_ptr<IState> Make(std::shared_ptr<WatchedState>& slot, std::string name) {
        slot = std::make_shared<WatchedState>(lines, std::move(name), [this] { return ScreenState(); });
        return slot;
    }

    // Must also find a screen whose item is invisible, or ScreenState could not tell "hidden" from
    // "none".
    LoadingView* View() { return GetScene().FindObjectOfType<LoadingView>(true); }

    /// "none", "shown", "fading" or "hidden".
    std::string ScreenState() {
        LoadingView* view = View();
        if (!view) {
            return "none";
        }
        // Asked before visibility, because a fading screen is still drawn and would otherwise
        // count as "shown".
        if (view->IsFading()) {
            return "fading";
        }
        return view->Object()->isVisible() ? "shown" : "hidden";
    }

    /// Runs the main loop until the task is done; files are read off the main loop, which then hears of them.
    template <typename T> void RunUntilDone(base::Task<T>& task) {
        // After five seconds the wait ends in a failed assertion instead of hanging the run.
        QDeadlineTimer deadline(5000);
        while (!task.IsDone() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            base::MainLoop::Main().WaitAndDrain(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(task.IsDone());
    }

    void Fire(StateTrigger trigger) {
        auto fired = machine->Fire(trigger, nullptr);
        RunUntilDone(fired);
        // Rethrows what the transition failed with, so a failure cannot pass unnoticed.
        fired.Result();
    }

    void Initialize() {
        auto initialized = group->Initialize();
        RunUntilDone(initialized);
        initialized.Result();
    }

    Lines lines;
    std::shared_ptr<GameStateMachine> machine;
    BaseState root;
    std::shared_ptr<WatchedState> menu, story, settings, chooseStory;
    // Declared last and so destroyed first, while the states, the root and `lines` are still
    // there.
    std::unique_ptr<RootStateMachine> group;
};

TEST_F(RootStateMachineTest, EachTriggerEntersItsOwnState) {
    const std::vector<std::pair<StateTrigger, std::string>> cases = {
        {StateTrigger::ToRootMenu, "Menu"},
        {StateTrigger::ToRootStory, "Story"},
        {StateTrigger::ToSettings, "Settings"},
        {StateTrigger::ToChooseStoryState, "ChooseStory"},
    };
    for (const auto& [trigger, name] : cases) {
        SCOPED_TRACE(name);
        lines.clear();
        Fire(trigger);
        ASSERT_FALSE(lines.empty());
        // Looks at the last line only, since from the second case on the exit of the previous
        // state is written before it.
        EXPECT_EQ(lines.back(), name + " OnEntry, screen none");
    }
}

TEST_F(RootStateMachineTest, TheLoadingScreenCoversEveryTransitionUntilTheEntryHasFinished) {
    Initialize();
    // Gives the screen that Initialize brought up enough frames to fade out.
    for (int frame = 0; frame < 40; ++frame) {
        Step();
    }
    EXPECT_EQ(ScreenState(), "hidden") << "the screen is made hidden";

    menu->entryGate.emplace();
    // Fire runs up to the gate before it returns, so the entry line is there without turning the
    // loop. No exit line comes before it, as no sub-state was active.
    auto toMenu = machine->Fire(StateTrigger::ToRootMenu, nullptr);
    EXPECT_THAT(lines, ElementsAre("Menu OnEntry, screen shown"));
    Step();
    EXPECT_EQ(ScreenState(), "shown") << "the screen stays while the entry runs";
    // Opening the gate resumes the entry within this call, so the task is done on the next line
    // and the fade has just begun.
    menu->entryGate->SetResult();
    ASSERT_TRUE(toMenu.IsDone());
    toMenu.Result();
    EXPECT_EQ(ScreenState(), "fading");

    // Goes part of the way into the fade, so that the next trigger meets a screen that is neither
    // shown nor hidden.
    Step(0.25);
    lines.clear();
    Fire(StateTrigger::ToRootStory);
    EXPECT_THAT(lines, ElementsAre("Menu Exit, screen shown", "Story OnEntry, screen shown"))
        << "a fade under way gives way to the screen at once";
    EXPECT_EQ(ScreenState(), "fading");
    for (int frame = 0; frame < 40; ++frame) {
        Step();
    }
    EXPECT_EQ(ScreenState(), "hidden");
}

TEST_F(RootStateMachineTest, WithoutItsTemplatesInitializeFailsAndTransitionsRunUncovered) {
    // With an empty manifest no address can be loaded, the loading screen's own template included.
    Build(std::make_shared<assets::AssetSystem>(assets::ContentManifest::Parse(ContentRoot(), R"({"assets": []})"),
                                                &GetScene().Engine()));

    auto initialized = group->Initialize();
    RunUntilDone(initialized);
    EXPECT_THAT([&] { initialized.Result(); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("LoaderCanvas")));
    EXPECT_EQ(View(), nullptr);

    // The failed Initialize left no view, and the group must still carry out the change of state.
    Fire(StateTrigger::ToRootMenu);
    EXPECT_THAT(lines, ElementsAre("Menu OnEntry, screen none"));
}

TEST_F(RootStateMachineTest, AStateWithoutAFactoryIsAnErrorNamingTheState) {
    // The false leaves out the factory for ChooseStory. The error comes while the group is being
    // built, before a trigger is fired, and gives the state by its number.
    EXPECT_THAT([&] { Build(std::make_shared<assets::AssetSystem>(ContentManifest(), &GetScene().Engine()), false); },
                ::testing::ThrowsMessage<std::invalid_argument>(::testing::HasSubstr("the state 5")));
}

} // namespace
} // namespace core
