#pragma once

#include "base/Container.h"
#include "base/Task.h"
#include "core/states/GameStateMachine.h"
#include "core/states/IState.h"
#include "core/states/StateMachineBase.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace assets {
class AssetSystem;
class Template;
} // namespace assets

namespace scene {
class Window;
}

namespace core {

class AssetLoaderProgress;
class LoadingView;

/// Makes one state, injected anew on each call.
using StateFactory = std::function<std::shared_ptr<IState>()>;

/// How the root group makes its four states; the installer fills it from the states' own factories.
struct RootStateFactories {
    StateFactory menu;
    StateFactory story;
    StateFactory settings;
    StateFactory chooseStory;
};

/// The group of the game's four top-level states under Root: the main menu, the story, the settings and the
/// story choice. Its loading screen covers every transition into them, from the start of the transition until
/// the entered state's entry has finished.
class RootStateMachine final : public StateMachineBase {
public:
    using Inject =
        base::Deps<GameStateMachine, RootStateFactories, AssetLoaderProgress, assets::AssetSystem, scene::Window>;

    /// Makes the four states and configures each with its trigger; a missing factory is an error naming its state.
    RootStateMachine(std::shared_ptr<GameStateMachine> stateMachine, std::shared_ptr<RootStateFactories> factories,
                     std::shared_ptr<AssetLoaderProgress> loaderProgress, std::shared_ptr<assets::AssetSystem> assets,
                     std::shared_ptr<scene::Window> window);
    ~RootStateMachine() override;

    StateID ParentState() const override { return StateID::Root; }

    /// Makes the loading screen, hidden; a template that does not load fails this, and transitions then run
    /// without a screen.
    base::Task<> Initialize() override;
    base::Task<> OnPostEntry() override;
    base::Task<> OnPreExit() override;

protected:
    base::Task<> OnInternalTransition() override;

private:
    void Configure(StateID id, StateTrigger trigger, const StateFactory& make, std::shared_ptr<IState>& state);
    base::Task<std::shared_ptr<assets::Template>> LoadTemplate(std::string address);
    base::Task<> TryShowLoader();
    base::Task<> TryHideLoader();
    LoadingView* LiveLoadingView() const;

    StateFactory _menuStateFactory;
    StateFactory _storyStateFactory;
    StateFactory _settingsStateFactory;
    StateFactory _chooseStoryStateFactory;
    std::shared_ptr<AssetLoaderProgress> _loaderProgress;
    std::shared_ptr<assets::AssetSystem> _assets;
    std::shared_ptr<scene::Window> _window;
    std::shared_ptr<IState> m_rootMenuState;
    std::shared_ptr<IState> m_rootStoryState;
    std::shared_ptr<IState> m_SettingsState;
    std::shared_ptr<IState> m_ChooseStoryState;
    QPointer<LoadingView> _loadingView;
};

} // namespace core
