/*
 * Runs the root menu, settings and story choice states inside a real state machine, with a
 * recording state at the place where the story would begin. A test enters a state with Fire, which
 * waits for the transition, then calls the state or taps a button and runs Settle, because the
 * states fire the next transition themselves. What happened is read from the machine's state, the
 * session, the recorded story requests and the analytics events. Analytics and push write to one
 * shared journal, so their order can be checked too. Tests that look at later events clear the
 * recorded ones after entry.
 */
#include "MenuFixture.h"
#include "core/states/BaseState.h"
#include "core/states/ChooseStoryStateRequest.h"
#include "core/states/RootMenuStateRequest.h"
#include "core/states/RootStoryStateRequest.h"
#include "core/states/StateMachineBase.h"
#include "menus/choose_story/ChooseStoryState.h"
#include "menus/choose_story/ChooseStoryView.h"
#include "menus/main_menu/MainMenuView.h"
#include "menus/main_menu/RootMenuState.h"
#include "menus/settings/SettingsState.h"
#include "menus/settings/SettingsView.h"
#include "platform/scene/Dropdown.h"
#include "platform/scene/Label.h"

#include <gmock/gmock.h>

namespace menus::testing {
namespace {

using core::StateID;
using core::StateTrigger;
using ::testing::ElementsAre;

/// The story state as the menus see it: it keeps the requests it is entered with.
class RecordingStoryState final : public core::BaseState {
public:
    std::vector<std::shared_ptr<const core::RootStoryStateRequest>> requests;

protected:
    base::Task<> OnEntry(core::StateRequestPtr request) override {
        // A null request, or one of another type, is kept as a null pointer because the cast
        // yields null. The vector's size therefore counts entries, whatever they carried.
        requests.push_back(std::dynamic_pointer_cast<const core::RootStoryStateRequest>(request));
        co_return;
    }
};

// Puts the four states under one parent and gives each the trigger that leads to it. The states
// are passed by reference and belong to the fixture.
class MenuGroup final : public core::StateMachineBase {
public:
    MenuGroup(std::shared_ptr<core::GameStateMachine> machine, core::IState& menu, core::IState& story,
              core::IState& settings, core::IState& choose)
        : StateMachineBase(std::move(machine)) {
        ConfigureStateWithTrigger(StateID::RootMenu, menu, StateTrigger::ToRootMenu);
        ConfigureStateWithTrigger(StateID::RootStory, story, StateTrigger::ToRootStory);
        ConfigureStateWithTrigger(StateID::Settings, settings, StateTrigger::ToSettings);
        ConfigureStateWithTrigger(StateID::ChooseStory, choose, StateTrigger::ToChooseStoryState);
    }
    // The same state on which the fixture's constructor permits the four triggers.
    StateID ParentState() const override { return StateID::Root; }
};

// Wraps an object the fixture owns for code that wants a shared_ptr. The aliasing constructor over
// an empty shared_ptr gives a non-null pointer with no control block, so no copy ever deletes the
// object. The object must outlive all the copies.
template <typename T> std::shared_ptr<T> Borrowed(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<T>(), &object);
}

class MenuStatesTest : public MenuFixture {
protected:
    using StoryConfig = protomodel::story::StoryConfig;

    // The body runs after all members exist, so the group has already configured the menu states
    // when Root gets its permits.
    MenuStatesTest() {
        root.MakeDefaultConfig(*machine, StateID::Root)
            .Permit(StateTrigger::ToRootMenu, StateID::RootMenu)
            .Permit(StateTrigger::ToRootStory, StateID::RootStory)
            .Permit(StateTrigger::ToSettings, StateID::Settings)
            .Permit(StateTrigger::ToChooseStoryState, StateID::ChooseStory);
        // Both append to the same list, which gives one order across analytics events and
        // permission requests.
        analytics->journal = &journal;
        push->journal = &journal;
    }

    // Fires a trigger and drives the loop until the transition's task is done. A failed ASSERT
    // here returns from Fire only, so the calling test goes on.
    void Fire(StateTrigger trigger, core::StateRequestPtr request = nullptr) {
        auto fired = machine->Fire(trigger, std::move(request));
        ASSERT_TRUE(RunUntil([&] { return fired.IsDone(); }));
        fired.Result();
        // Runs a little longer after the transition has ended, before the test looks at the scene.
        Run(5);
    }
    /// Runs until the transitions the states fired themselves have ended.
    void Settle() { Run(20); }

    const StoryConfig& Story(const char* id) { return server->config->stories.At(id); }
    // Flattens each sent event to one line, its name followed by " key=value" for each parameter.
    // An event PlayButtonClicked with StoryId StoryMovie and EpisodeId Movie_E1 becomes
    // "PlayButtonClicked StoryId=StoryMovie EpisodeId=Movie_E1". An event without parameters is
    // just its name.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& event : analytics->sent) {
            std::string line = event.name;
            for (const auto& [key, value] : event.parameters) {
                // Throws std::bad_variant_access when a parameter holds something other than text.
                line += " " + key + "=" + std::get<std::string>(value);
            }
            labels.push_back(line);
        }
        return labels;
    }

    // Declared before the states, so it is still there while they are destroyed.
    std::vector<std::string> journal;
    // Members are initialised in the order of declaration, so the machine has to stay above the
    // states and the group that receive it.
    std::shared_ptr<core::GameStateMachine> machine = std::make_shared<core::GameStateMachine>();
    core::BaseState root;
    // The container, scene and canvas are lent through Borrowed, while the services are shared
    // with the fixture, which lets a test change the profile or read the session behind the
    // state's back.
    RootMenuState menu{Borrowed(container),
                       provider,
                       session,
                       server,
                       ads,
                       analytics,
                       ui,
                       machine,
                       shop,
                       dailyRewards,
                       push,
                       Borrowed(GetScene()),
                       Borrowed(GetCanvas())};
    RecordingStoryState story;
    SettingsState settingsState{provider, machine, Borrowed(*localization), Borrowed(GetScene()),
                                Borrowed(GetCanvas())};
    ChooseStoryState choose{provider, machine, server, analytics, session, Borrowed(GetScene()), Borrowed(GetCanvas())};
    // Stays last: it takes references to the four states, so it is built after them and destroyed
    // before them.
    MenuGroup group{machine, menu, story, settingsState, choose};
};

TEST_F(MenuStatesTest, EveryMenuEntryReportsItsOpeningAndAsksForNotificationsAndSettingsComeBackToTheStoryShown) {
    Fire(StateTrigger::ToRootMenu, std::make_shared<core::RootMenuStateRequest>(Story("StorySchool")));
    // The permission comes third, so the player is asked only after the opening has been reported
    // as finished.
    EXPECT_THAT(journal, ElementsAre("event AppLoadingFunnel", "event AppLoadingFunnel", "permission"));
    EXPECT_THAT(Labels(),
                ElementsAre("AppLoadingFunnel Label=MenuOpeningStarted", "AppLoadingFunnel Label=MenuOpeningFinished"));
    EXPECT_EQ(session->ActiveStoryId(), "StorySchool");
    ASSERT_NE(menu.View(), nullptr);

    // Changes the story inside the menu, after the entry request named StorySchool. The way back
    // from settings must bring StoryMovie, not the story of that first request.
    menu.OnStoryChanged(Story("StoryMovie"));
    EXPECT_EQ(session->ActiveStoryId(), "StoryMovie");
    menu.OnSettingsClicked();
    Settle();
    ASSERT_EQ(machine->State(), StateID::Settings);
    Tap(*Find<scene::Button>("backButton"));
    Settle();

    ASSERT_EQ(machine->State(), StateID::RootMenu);
    EXPECT_EQ(menu.ActiveStory()->storyId, "StoryMovie");
    EXPECT_EQ(Find<scene::Label>("storyName")->Text(), "Final Cut");
    // One request for each of the two entries into the menu. The events add up in the same way,
    // two for each entry, which makes four.
    EXPECT_EQ(push->permissionRequests, 2);
    EXPECT_EQ(analytics->sent.size(), 4U) << "the opening pair is sent again";
}

TEST_F(MenuStatesTest, SettingsEnteredWithoutAStoryGoBackToTheMenuOnItsLastStory) {
    Fire(StateTrigger::ToRootMenu, std::make_shared<core::RootMenuStateRequest>(Story("StoryMusic")));
    // With no request, settings have no story to hand back, so the menu has to fall back on the
    // one it showed last.
    Fire(StateTrigger::ToSettings);
    ASSERT_EQ(machine->State(), StateID::Settings);
    Tap(*Find<scene::Button>("backButton"));
    Settle();
    ASSERT_EQ(machine->State(), StateID::RootMenu);
    EXPECT_EQ(menu.ActiveStory()->storyId, "StoryMusic");
    EXPECT_EQ(Find<scene::Label>("storyName")->Text(), "Encore");
}

TEST_F(MenuStatesTest, AnEntryWithoutARequestShowsTheLastStoryElseTheDefaultOne) {
    // No request and no earlier story: this is the only case in which the default is picked.
    Fire(StateTrigger::ToRootMenu);
    EXPECT_EQ(menu.ActiveStory()->storyId, "StorySchool") << "the highest priority among the active stories";
    menu.OnStoryChanged(Story("StoryMusic"));
    // Enters the menu again while the machine is already in it. The story changed by hand wins
    // over the default, StorySchool.
    Fire(StateTrigger::ToRootMenu);
    EXPECT_EQ(menu.ActiveStory()->storyId, "StoryMusic");
    EXPECT_EQ(Find<scene::Label>("storyName")->Text(), "Encore");
}

TEST_F(MenuStatesTest, PlayStartsTheShownStoryWithoutAnEpisode) {
    Fire(StateTrigger::ToRootMenu, std::make_shared<core::RootMenuStateRequest>(Story("StoryMovie")));
    // Drops the opening pair, so that Labels() below holds only what the play button sends.
    analytics->sent.clear();
    menu.OnPlayButtonClicked();
    Settle();
    ASSERT_EQ(story.requests.size(), 1U);
    EXPECT_EQ(story.requests[0]->activeStory.storyId, "StoryMovie");
    // The request leaves the episode open, although the event below names Movie_E1.
    EXPECT_EQ(story.requests[0]->selectedEpisode, nullptr);
    EXPECT_THAT(Labels(), ElementsAre("PlayButtonClicked StoryId=StoryMovie EpisodeId=Movie_E1"));
}

TEST_F(MenuStatesTest, AfterADeclinedWarningPlayGoesOnFromTheStoredProgressEpisode) {
    // The stored part belongs to School_E2, so starting School_E3 would lose progress and brings
    // up the warning.
    server->profile->storiesProgress.Set("StorySchool", "School_E2_Part1");
    Fire(StateTrigger::ToRootMenu, std::make_shared<core::RootMenuStateRequest>(Story("StorySchool")));
    menu.OnEpisodeClicked("School_E3");
    // The alert is only recorded. The test never calls its onConfirmed, which amounts to
    // declining.
    ASSERT_EQ(ui->alerts.size(), 1U) << "the warning is shown and declined";
    analytics->sent.clear();

    menu.OnPlayButtonClicked();
    Settle();
    ASSERT_EQ(story.requests.size(), 1U);
    EXPECT_EQ(story.requests[0]->selectedEpisode, nullptr);
    // The tap on School_E3 must leave no trace: play takes the episode from the stored part
    // School_E2_Part1.
    EXPECT_EQ(session->ActiveEpisodeId(), "School_E2") << "not the episode of the declined card";
    EXPECT_THAT(Labels(), ElementsAre("PlayButtonClicked StoryId=StorySchool EpisodeId=School_E2"));
}

TEST_F(MenuStatesTest, AnEpisodeCardStartsItsEpisodeAtOnceOrAfterTheWarningWhenProgressWouldBeLost) {
    Fire(StateTrigger::ToRootMenu, std::make_shared<core::RootMenuStateRequest>(Story("StorySchool")));
    analytics->sent.clear();
    menu.OnEpisodeClicked("School_E1");
    Settle();
    EXPECT_TRUE(ui->alerts.empty()) << "no stored progress: nothing to lose";
    ASSERT_EQ(story.requests.size(), 1U);
    EXPECT_EQ(story.requests[0]->selectedEpisode->episodeId, "School_E1");
    EXPECT_THAT(Labels(), ElementsAre("EpisodeClicked EpisodeId=School_E1"));

    // Now there is progress to lose. The menu is entered again because the first half of the test
    // ended in the story state.
    server->profile->storiesProgress.Set("StorySchool", "School_E1_Part2");
    Fire(StateTrigger::ToRootMenu, std::make_shared<core::RootMenuStateRequest>(Story("StorySchool")));
    menu.OnEpisodeClicked("School_E2");
    Settle();
    ASSERT_EQ(ui->alerts.size(), 1U);
    EXPECT_EQ(ui->alerts[0].alertTerm, "UI/Progress_Loss_Warning_Text");
    EXPECT_EQ(ui->alerts[0].questionTerm, "UI/Progress_Loss_Question_Text");
    // Still the single request from the first half of the test, as the list is not cleared in
    // between.
    EXPECT_EQ(story.requests.size(), 1U) << "nothing starts before the player confirms";
    // Confirms in the player's place by calling the stored callback.
    ui->alerts[0].onConfirmed();
    Settle();
    ASSERT_EQ(story.requests.size(), 2U);
    EXPECT_EQ(story.requests[1]->selectedEpisode->episodeId, "School_E2");
}

TEST_F(MenuStatesTest, AnEpisodeMissingFromTheCatalogueStartsNothing) {
    Fire(StateTrigger::ToRootMenu, std::make_shared<core::RootMenuStateRequest>(Story("StorySchool")));
    analytics->sent.clear();
    menu.OnEpisodeClicked("School_E9");
    Settle();
    EXPECT_TRUE(story.requests.empty());
    EXPECT_TRUE(analytics->sent.empty());
    // The session takes the tapped id even though neither a request nor an event follows.
    EXPECT_EQ(session->ActiveEpisodeId(), "School_E9");
}

TEST_F(MenuStatesTest, TheShopOpensFromTheMenuAndIsReportedWithoutParameters) {
    Fire(StateTrigger::ToRootMenu, std::make_shared<core::RootMenuStateRequest>(Story("StorySchool")));
    analytics->sent.clear();
    Tap(*Find<scene::Button>("shopButton"));
    ASSERT_EQ(ui->shopWindows.size(), 1U);
    EXPECT_EQ(ui->shopWindows[0].first, "");
    EXPECT_EQ(ui->shopWindows[0].second, core::TransitionSource::FromMenu);
    EXPECT_THAT(Labels(), ElementsAre("ShopButtonClicked"));
}

TEST_F(MenuStatesTest, TheLanguageListLeavesOutItsPlaceholderAndAChoiceTakesEffectAtOnce) {
    // Two of the four languages must not reach the list: the placeholder "xx" and French, whose
    // entry ends in false. That leaves English at index 0 and Español at index 1.
    localization::TermCatalog catalog(
        {{"xx", "Description"}, {"en", "English"}, {"es", "Español"}, {"fr", "Français", false}},
        {{"en", {{"UI/Settings", "Settings"}}}, {"es", {{"UI/Settings", "Ajustes"}}}});
    // A manager of the test's own over that catalogue, starting in English and saving to the
    // fixture's data folder.
    auto languages = std::make_shared<localization::LocalizationManager>(catalog, dataDir.path(), "en");
    int changes = 0;
    QObject::connect(languages.get(), &localization::LocalizationManager::LanguageChanged, [&] { ++changes; });
    // This state is not part of the machine's group, so the test calls Entry and Exit itself.
    SettingsState state{provider, machine, languages, Borrowed(GetScene()), Borrowed(GetCanvas())};
    auto entered = state.Entry(std::make_shared<core::SettingsStateRequest>(Story("StorySchool")));
    ASSERT_TRUE(RunUntil([&] { return entered.IsDone(); }));
    entered.Result();
    Run(5);

    auto* dropdown = Find<scene::Dropdown>("languages");
    ASSERT_NE(dropdown, nullptr);
    EXPECT_EQ(dropdown->Options(), QStringList({"English", "Español"}));
    EXPECT_EQ(dropdown->Index(), 0);
    // Filling the list and setting its index must not count as a choice by the player.
    EXPECT_EQ(changes, 0) << "showing the current language changes nothing";

    dropdown->choose(1);
    EXPECT_EQ(languages->CurrentLanguage().code, "es");
    EXPECT_EQ(changes, 1);
    // The choice is written to the data folder in the background.
    EXPECT_TRUE(RunUntil([&] {
        // Each poll reads the folder afresh through a new manager, so it turns true only once the
        // choice has reached the disk.
        return localization::LocalizationManager::Load(ContentRoot(), dataDir.path())->CurrentLanguage().code == "es";
    })) << "kept for later runs";
    // Leaves the state while the manager and the scene it works with still exist.
    state.Exit().Result();
    Run(2);
}

TEST_F(MenuStatesTest, TheFirstSessionChoiceStartsTheChosenStory) {
    // Both passes share one fixture, so the second enters the choice from the story state in which
    // the first ended. The recorded events and requests are cleared for that reason.
    for (const bool withRequest : {true, false}) {
        SCOPED_TRACE(withRequest ? "with a request" : "without one");
        analytics->sent.clear();
        story.requests.clear();
        Fire(StateTrigger::ToChooseStoryState,
             withRequest ? std::make_shared<core::ChooseStoryStateRequest>() : nullptr);
        EXPECT_THAT(Labels(), ElementsAre("AppLoadingFunnel Label=StoryChooseOpeningStarted",
                                          "AppLoadingFunnel Label=StoryChooseOpeningFinished"));
        analytics->sent.clear();
        // The button named story2 stands for StoryMovie, as the session and the story request
        // below confirm.
        Tap(*Find<scene::Button>("story2"));
        Settle();
        EXPECT_EQ(session->ActiveStoryId(), "StoryMovie");
        ASSERT_EQ(story.requests.size(), 1U);
        EXPECT_EQ(story.requests[0]->activeStory.storyId, "StoryMovie");
        EXPECT_EQ(story.requests[0]->selectedEpisode, nullptr);
        EXPECT_THAT(Labels(), ElementsAre("StartStoryChosen StoryId=StoryMovie"));
    }
}

TEST_F(MenuStatesTest, AStoryChoiceTheCatalogueLacksStartsNothing) {
    Fire(StateTrigger::ToChooseStoryState);
    analytics->sent.clear();
    // Goes straight to the handler with an id that is not in the catalogue.
    choose.OnStoryChoose("StoryNope");
    Settle();
    EXPECT_TRUE(story.requests.empty());
    EXPECT_TRUE(analytics->sent.empty());
}

} // namespace
} // namespace menus::testing
