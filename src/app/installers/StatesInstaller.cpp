/*
 * Registers the states of the game and the ways to make them. Nothing is built from a factory
 * here: each state comes into being when the root group calls one of the functions in
 * RootStateFactories. Those functions go back to the container, so a state gets its dependencies
 * injected like any other service.
 */
#include "app/installers/StatesInstaller.h"

#include "app/RootGameInit.h"
#include "app/RootState.h"
#include "base/Container.h"
#include "core/analytics/IStoryProgressAnalyticsTracker.h"
#include "core/loading/AssetLoaderProgress.h"
#include "core/states/GameStateMachine.h"
#include "core/states/RootStateMachine.h"
#include "menus/choose_story/ChooseStoryState.h"
#include "menus/choose_story/ChooseStoryView.h"
#include "menus/main_menu/MainMenuView.h"
#include "menus/main_menu/RootMenuState.h"
#include "menus/settings/SettingsState.h"
#include "menus/settings/SettingsView.h"
#include "story/IEpisodeContentPreloader.h"
#include "story/IScriptEngineHost.h"
#include "story/RootStoryState.h"

namespace app {

void StatesInstaller::InstallBindings(base::Container& container) {
    container.BindInstance<core::GameStateMachine>(std::make_shared<core::GameStateMachine>());
    container.BindFactory<story::RootStoryState>();
    container.BindFactory<menus::RootMenuState>();
    container.BindFactory<RootState>();
    container.BindFactory<menus::SettingsState>();
    container.BindFactory<menus::ChooseStoryState>();
    container.BindFactory<core::RootStateMachine>();
    // Made by the container's Start(), not by this call, so the bindings further down are in place
    // by then.
    container.BindEager<RootGameInit>();

    // The root group makes its states through the factories above; the container outlives the group.
    auto factories = std::make_shared<core::RootStateFactories>();
    // A plain pointer, because the container cannot be copied and itself holds the struct that
    // captures it.
    base::Container* states = &container;
    // The Factory is a single instance, but Create() builds a new state on every call.
    factories->menu = [states] { return states->Resolve<base::Factory<menus::RootMenuState>>()->Create(); };
    factories->story = [states] { return states->Resolve<base::Factory<story::RootStoryState>>()->Create(); };
    factories->settings = [states] { return states->Resolve<base::Factory<menus::SettingsState>>()->Create(); };
    factories->chooseStory = [states] { return states->Resolve<base::Factory<menus::ChooseStoryState>>()->Create(); };
    container.BindInstance<core::RootStateFactories>(factories);
}

} // namespace app
